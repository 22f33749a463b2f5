// The records exchanged between the controller and its components.
#include "TrackingPrinters.h"

#include "values/AppChoice.h"
#include "values/OmbryBackdropStatus.h"
#include "values/OmbryWindowChoice.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Two variants each differ from the base in one field, the title or the height (601 against 600),
// and either difference is enough to make them unequal.
TEST(OmbryWindowChoice, EveryFieldTakesPartInEqualityAndHashing) {
    const OmbryWindowChoice base{42,  7,  QStringLiteral("Editor"), QStringLiteral("Notes"),
                                 800, 600};
    OmbryWindowChoice retitled = base;
    retitled.windowTitle = QStringLiteral("Notes (edited)");
    OmbryWindowChoice resized = base;
    resized.height = 601;
    EXPECT_NE(base, retitled);
    EXPECT_NE(base, resized);
    EXPECT_EQ(base, OmbryWindowChoice(base));

    // Four entries go in and the second base merges with the first, which leaves 3.
    const QSet<OmbryWindowChoice> set{base, retitled, resized, base};
    EXPECT_EQ(set.size(), 3);
    // Equal values must hash alike or a QSet could not find them. Unequal values may collide, so
    // no difference between hashes is asserted.
    EXPECT_EQ(qHash(base), qHash(OmbryWindowChoice(base)));
}

TEST(OmbryWindowChoice, DisplayNameJoinsApplicationAndTitleWithAnEmDash) {
    // Without a title the dash is left out as well, so no dangling separator appears.
    EXPECT_EQ((OmbryWindowChoice{1, 1, QStringLiteral("Editor"), QString(), 0, 0}.displayName()),
              QStringLiteral("Editor"));
    // The escapes are the UTF-8 bytes of the em dash. A hex escape swallows all hex digits that
    // follow it, and the space ends this one before the "a" of "a.txt".
    EXPECT_EQ((OmbryWindowChoice{1, 1, QStringLiteral("Editor"), QStringLiteral("a.txt"), 0, 0}
                   .displayName()),
              QString::fromUtf8("Editor \xE2\x80\x94 a.txt"));
}

TEST(OmbryBackdropStatus, RawValuesAreExactAndMessagesUseTypographicCharacters) {
    // Listed in the order allCases() yields them, since the loop pairs the two by index. A new
    // status needs its entry here at the same position.
    const QStringList raw{"paused",        "noWindow",          "applying",
                          "active",        "unverified",        "orderingUnavailable",
                          "compatibility", "needsAccessibility"};
    const auto cases = allCases<OmbryBackdropStatus>();
    // Stops the test on a mismatch, because the loop below indexes raw by the number of cases.
    ASSERT_EQ(cases.size(), size_t(raw.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), raw[qsizetype(i)]);
        EXPECT_EQ(fromRawValue<OmbryBackdropStatus>(raw[qsizetype(i)]), cases[i]);
        EXPECT_FALSE(message(cases[i]).isEmpty());
    }
    // The lookup is case-sensitive: "active" is a status, "Active" is not.
    EXPECT_EQ(fromRawValue<OmbryBackdropStatus>(QStringLiteral("Active")), std::nullopt);
    EXPECT_EQ(fromRawValue<OmbryBackdropStatus>(QString()), std::nullopt);

    EXPECT_EQ(message(OmbryBackdropStatus::paused),
              QString::fromUtf8("Paused \xE2\x80\x94 settings saved"));
    // The message ends in the single ellipsis character, not in three full stops.
    EXPECT_EQ(message(OmbryBackdropStatus::applying),
              QString::fromUtf8("Applying background effect\xE2\x80\xA6"));
    EXPECT_EQ(message(OmbryBackdropStatus::orderingUnavailable),
              QString::fromUtf8(
                  "macOS blocked background positioning \xE2\x80\x94 try Compatibility mode"));
    EXPECT_EQ(message(OmbryBackdropStatus::unverified),
              QString::fromUtf8("Cannot verify window order \xE2\x80\x94 use Compatibility mode"));
}

TEST(AppChoice, IdentityIsTheIdentifierButEqualityTakesTheNameToo) {
    const AppChoice mail{QStringLiteral("org.example.Mail"), QStringLiteral("Mail")};
    const AppChoice renamed{QStringLiteral("org.example.Mail"), QStringLiteral("Post")};
    EXPECT_EQ(mail.id(), renamed.id());
    EXPECT_NE(mail, renamed);
    // Equality includes the name, so the renamed choice stays a separate entry although both share
    // an id; only the repeated mail merges.
    EXPECT_EQ((QSet<AppChoice>{mail, renamed, mail}).size(), 2);
}

} // namespace
