// Our window rule in KWin's rule file: added beside the user's rules,
// replaced rather than doubled, and taken out leaving the user's file as it
// was.
#include "platform/wayland/KWinRuleFile.h"

#include <gtest/gtest.h>

namespace {

const QString kUsers = QStringLiteral("[General]\n"
                                      "count=1\n"
                                      "rules=abc\n"
                                      "\n"
                                      "[abc]\n"
                                      "Description=Terminal on desktop 2\n"
                                      "wmclass=konsole\n");

const KWinRuleFile::Entries kOurs{{"Description", "backdrop"}, {"acceptfocus", "false"}};

TEST(KWinRuleFileTest, addsOurRuleBesideTheUsersAndTakesItOutAgain) {
    const QString added = KWinRuleFile::withRule(kUsers, "ulvenor-ombry", kOurs);
    EXPECT_TRUE(added.contains("count=2\n")) << added.toStdString();
    EXPECT_TRUE(added.contains("rules=abc,ulvenor-ombry\n")) << added.toStdString();
    EXPECT_TRUE(added.contains("[ulvenor-ombry]\nDescription=backdrop\nacceptfocus=false\n"));
    EXPECT_TRUE(added.contains("[abc]\nDescription=Terminal on desktop 2\nwmclass=konsole\n"));

    // Added twice (a restart after a crash): still one group, listed once.
    const QString again = KWinRuleFile::withRule(added, "ulvenor-ombry", kOurs);
    EXPECT_EQ(again.count("[ulvenor-ombry]"), 1);
    EXPECT_TRUE(again.contains("rules=abc,ulvenor-ombry\n"));

    EXPECT_EQ(KWinRuleFile::withoutRule(again, "ulvenor-ombry"), kUsers);
}

TEST(KWinRuleFileTest, startsAFileOfItsOwnAndLeavesOthersAlone) {
    const QString fresh = KWinRuleFile::withRule(QString(), "g", kOurs);
    EXPECT_EQ(fresh, "[General]\ncount=1\nrules=g\n\n[g]\nDescription=backdrop\n"
                     "acceptfocus=false\n");
    // Nothing of ours there: the text comes back untouched, whatever it is.
    for (const QString& text : {kUsers, QString("junk without groups\n"), QString()}) {
        EXPECT_EQ(KWinRuleFile::withoutRule(text, "ulvenor-ombry"), text);
    }
}

} // namespace
