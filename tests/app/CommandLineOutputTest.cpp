// What the command-line verbs print of other programs' text: nothing a
// terminal obeys, never a second line.
#include "app/core/OmbryEngineHost.h"
#include "app/core/OmbryTerminalText.h"
#include "engine/OmbryController.h"
#include "support/ControllerHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Case {
    const char* what;
    QString input;
    QString printed;
};

} // namespace

TEST(TerminalTextTest, EscapesControlAndDirectionCharacters) {
    const Case cases[] = {
        {"plain", QStringLiteral("Notes — draft.txt"), QStringLiteral("Notes — draft.txt")},
        {"arabic and backslash kept", QStringLiteral("ملف \\ C:\\x"),
         QStringLiteral("ملف \\ C:\\x")},
        {"line breaks", QStringLiteral("a\nb\r\nc"), QStringLiteral("a\\nb\\r\\nc")},
        {"tab", QStringLiteral("a\tb"), QStringLiteral("a\\tb")},
        {"colour escape", QStringLiteral("\x1b[31mred\x1b[0m"), QStringLiteral("\\e[31mred\\e[0m")},
        {"title escape with BEL", QStringLiteral("\x1b]0;pwned\x07"),
         QStringLiteral("\\e]0;pwned\\x07")},
        {"NUL and DEL", QString::fromUcs4(U"a\u0000b\u007f", 4), QStringLiteral("a\\x00b\\x7f")},
        {"C1 CSI", QString::fromUcs4(U"\u009b2J", 3), QStringLiteral("\\x9b2J")},
        {"right-to-left override", QString::fromUcs4(U"abc\u202Etxt.exe", 11),
         QStringLiteral("abc\\u{202e}txt.exe")},
        {"isolates and marks", QString::fromUcs4(U"\u2066x\u2069\u200F\u061C", 5),
         QStringLiteral("\\u{2066}x\\u{2069}\\u{200f}\\u{061c}")},
        {"line separator", QString::fromUcs4(U"a\u2028b", 3), QStringLiteral("a\\u{2028}b")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OmbryTerminalText::printable(c.input), c.printed) << c.what;
    }
    // printableLines() keeps the line feeds, even the last, while the escape before [2J is still
    // spelled out. printable() would turn the same line feeds into \n.
    EXPECT_EQ(OmbryTerminalText::printableLines(QStringLiteral("active\n1 2 \x1b[2J\n")),
              QStringLiteral("active\n1 2 \\e[2J\n"));
}

TEST(TerminalTextTest, StatusKeepsAHostileTitleOnOneHarmlessLine) {
    ControllerHarness h;
    const qint32 editor = h.launch("org.example.Editor", "Editor");
    // The second line of this title imitates a status line, and its end is an escape sequence that
    // sets a terminal's title.
    const QString title = QStringLiteral("evil\nenabled=false\n\x1b]0;x\x07");
    const qint64 window = h.openWindow(editor, {100, 100, 800, 600}, title);
    h.start();
    ASSERT_TRUE(h.controller().pinnedWindow());
    ASSERT_EQ(h.controller().pinnedWindow()->id, window);

    const QStringList lines =
        OmbryEngineHost::statusText(h.controller(), std::nullopt).split(QLatin1Char('\n'));
    // Ends the test when there are too few lines, since lines[1] below would be out of range.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("evil\\nenabled=false\\n\\e]0;x\\x07")))
        << lines[1].toStdString();
    // The one match is the status text's own line; a raw line feed in the title would start a
    // second with enabled=false.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& line) { return line.startsWith("enabled="); }),
              1);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QChar(0x1b)));
    }
}

TEST(TerminalTextTest, StatusEndsWithTheSetupLineOnlyWhenTheBackendHasOne) {
    ControllerHarness h;
    h.start();
    const QString without = OmbryEngineHost::statusText(h.controller(), std::nullopt);
    EXPECT_FALSE(without.contains(QStringLiteral("setup=")));

    // Empty parts are dropped so that a closing line feed cannot make last() an empty string in
    // place of the setup line.
    const QStringList lines =
        OmbryEngineHost::statusText(h.controller(), OmbryGlassSource::compositorBlur,
                                    OmbrySetupProblem{OmbrySetupProblem::Kind::failedToLoad,
                                                      QStringLiteral("x@example.com"),
                                                      QStringLiteral("line one\nline two")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The line feed inside detail comes out as a backslash and n, so the filled sentence stays one
    // line and can be compared whole.
    EXPECT_EQ(lines.last(),
              QStringLiteral("setup=The GNOME Shell extension x@example.com failed to "
                             "load (line one\\nline two): log out and back in once; "
                             "if it persists, report it."));
    EXPECT_TRUE(lines.contains(QStringLiteral("glass=compositor-blur")));
}

TEST(TerminalTextTest, StatusSaysWhyTheGlassIsFlatOnALineOfItsOwn) {
    ControllerHarness h;
    h.start();
    const QString blurOff = QStringLiteral("KWin's blur effect is off");
    // Hides the outer Case inside this test. An empty reason means none is known; an empty
    // expected list means no glass line at all.
    struct Case {
        const char* what;
        std::optional<OmbryGlassSource> glass;
        QString reason;
        QStringList expected; // the glass lines, in order
    };
    const Case cases[] = {
        {"flat with its reason",
         OmbryGlassSource::flat,
         blurOff,
         {QStringLiteral("glass=flat"), QStringLiteral("glassReason=KWin's blur effect is off")}},
        {"flat, no reason known", OmbryGlassSource::flat, {}, {QStringLiteral("glass=flat")}},
        {"blurred: a stale reason is not shown",
         OmbryGlassSource::compositorBlur,
         blurOff,
         {QStringLiteral("glass=compositor-blur")}},
        {"no glass known: no reason either", std::nullopt, blurOff, {}},
        {"a reason cannot add lines or steer the terminal",
         OmbryGlassSource::flat,
         QStringLiteral("off\nenabled=false\x1b[2J"),
         {QStringLiteral("glass=flat"), QStringLiteral("glassReason=off\\nenabled=false\\e[2J")}},
    };
    for (const Case& c : cases) {
        const QStringList lines =
            OmbryEngineHost::statusText(h.controller(), c.glass, std::nullopt, c.reason)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList glassLines;
        for (const QString& line : lines) {
            // The short prefix catches both glass= and glassReason=, so one list comparison checks
            // their order, their text and that no others appear.
            if (line.startsWith(QStringLiteral("glass"))) {
                glassLines.append(line);
            }
        }
        EXPECT_EQ(glassLines, c.expected) << c.what;
        // Matters most for the last row, whose reason has enabled=false after a line feed:
        // unescaped, it would raise the count to 2.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const QString& line) { return line.startsWith("enabled="); }),
                  1)
            << c.what;
    }
}
