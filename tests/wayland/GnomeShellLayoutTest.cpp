// GNOME Shell through our extension: reading its window facts (order, our
// backdrops under their own numbers, minimised and hidden windows, helper
// windows left out, the primary monitor first, refusal of what is not an
// answer) and the one line that says why the extension does not answer.
#include "platform/wayland/GnomeShellLayout.h"
#include "platform/wayland/GnomeShellBridge.h"

#include <gtest/gtest.h>

namespace {

// Two monitors, the second primary; front to back: a focused editor, our
// backdrop, a minimised terminal, a dock, a window on another workspace.
const char* const kAnswer = R"({
  "monitors": [
    {"name": "monitor-0", "primary": false, "x": 0, "y": 0, "width": 1280, "height": 800,
     "workX": 0, "workY": 0, "workWidth": 1280, "workHeight": 800},
    {"name": "monitor-1", "primary": true, "x": 1280, "y": 0, "width": 1920, "height": 1080,
     "workX": 1280, "workY": 32, "workWidth": 1920, "workHeight": 1048}],
  "windows": [
    {"id": 3000000001, "pid": 70, "appId": "org.example.Editor", "title": "notes.txt",
     "type": "normal", "x": 1300, "y": 40, "width": 900, "height": 700,
     "focused": true, "minimized": false, "visible": true},
    {"id": 12, "pid": 99, "appId": "com.ulvenor.ombry.backdrop-1099511627776", "title": "Backdrop",
     "type": "normal", "x": 1280, "y": 32, "width": 1920, "height": 1048,
     "focused": false, "minimized": false, "visible": true},
    {"id": 13, "pid": 71, "appId": "foot", "title": "shell", "type": "dialog",
     "x": 10, "y": 10, "width": 400, "height": 300,
     "focused": false, "minimized": true, "visible": true},
    {"id": 14, "pid": 72, "appId": "panel", "title": "", "type": "dock",
     "x": 0, "y": 0, "width": 1280, "height": 30, "focused": false, "minimized": false,
     "visible": true},
    {"id": 15, "pid": 73, "appId": "", "title": "Elsewhere", "type": "normal",
     "x": 0, "y": 0, "width": 100, "height": 100, "focused": false, "minimized": false,
     "visible": false}]
})";

TEST(GnomeShellLayoutTest, ReadsWindowsFrontToBackWithOurBackdropsByNumber) {
    const std::optional<SwayLayout> layout = GnomeShellLayout::fromJson(kAnswer);
    // The layout is dereferenced from here on, so a refused answer has to end the test.
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->outputs.size(), 2);
    // The JSON lists monitor-1 second; its primary flag moves it to index 0.
    EXPECT_EQ(layout->outputs[0].name, QStringLiteral("monitor-1")) << "the primary comes first";
    EXPECT_EQ(layout->outputs[0].workArea, QRect(1280, 32, 1920, 1048));

    struct Expected {
        qint64 id;
        qint32 pid;
        bool visible;
        bool minimised;
        bool focused;
    };
    // Five windows go in and four come out in the same front-to-back order, without the dock, id
    // 14. The first id is above 2147483647, the signed 32-bit maximum. The backdrop arrives as id
    // 12 but is known by the number ending its appId, 1099511627776, which is 1 << 40. Window 13
    // is reported visible, yet being minimised makes it not visible here.
    const std::vector<Expected> expected{
        {3000000001, 70, true, false, true},       // ids beyond 32 bits survive
        {qint64(1) << 40, 99, true, false, false}, // the backdrop's own number
        {13, 71, false, true, false},              // minimised: not on screen
        {15, 73, false, false, false},             // other workspace
    };
    // The loop indexes windows by the expected count, so a shorter list must stop the test first.
    ASSERT_EQ(layout->windows.size(), static_cast<qsizetype>(expected.size()))
        << "the dock is left out";
    for (size_t i = 0; i < expected.size(); ++i) {
        const SwayWindow& w = layout->windows[static_cast<qsizetype>(i)];
        EXPECT_EQ(w.id, expected[i].id) << i;
        EXPECT_EQ(w.pid, expected[i].pid) << i;
        EXPECT_EQ(w.visible, expected[i].visible) << i;
        // The layout type has no separate minimised field in use here: a minimised window is
        // reported through scratchpad.
        EXPECT_EQ(w.scratchpad, expected[i].minimised) << i;
        EXPECT_EQ(w.focused, expected[i].focused) << i;
    }
    EXPECT_EQ(layout->windows[0].rect, QRect(1300, 40, 900, 700));
    // The loop above has already checked that the editor alone carries the focus flag.
    EXPECT_EQ(layout->focusedWindow()->title, QStringLiteral("notes.txt"));
}

TEST(GnomeShellLayoutTest, RefusesWhatIsNotAnAnswer) {
    // In order: no text, an array as the root, monitors missing, windows not an array, and an
    // object that is never closed.
    for (const char* json : {"", "[]", "{\"windows\": []}", "{\"monitors\": [], \"windows\": 3}",
                             "{\"monitors\": [], \"windows\": [] "}) {
        EXPECT_FALSE(GnomeShellLayout::fromJson(json)) << json;
    }
    // Two empty lists are a valid answer with nothing on screen, which callers can tell apart from
    // a refusal because the optional holds a value.
    const std::optional<SwayLayout> empty =
        GnomeShellLayout::fromJson(R"({"monitors": [], "windows": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->windows.isEmpty());
}

TEST(GnomeShellLayoutTest, BackdropAppIdsRoundTripAndNothingElseMatches) {
    // The number is 2^40 + 1, so a round trip through 32 bits would lose its upper part.
    EXPECT_EQ(GnomeShellLayout::backdropNumber(GnomeShellLayout::backdropAppId(1099511627777)),
              1099511627777);
    // The prefix must stand at the very start and be followed by a number other than zero; a
    // missing number, a letter before the digits or another prefix in front gives no value.
    for (const char* appId :
         {"", "com.ulvenor.ombry", "com.ulvenor.ombry.backdrop-", "com.ulvenor.ombry.backdrop-x1",
          "com.ulvenor.ombry.backdrop-0", "org.example.com.ulvenor.ombry.backdrop-5"}) {
        EXPECT_FALSE(GnomeShellLayout::backdropNumber(QString::fromLatin1(appId))) << appId;
    }
}

TEST(GnomeShellBridgeTest, SaysInOneLineWhatToDoForEachState) {
    using Kind = OmbrySetupProblem::Kind;
    // One row per situation: the inputs to problemFor(), the kind it must choose and a fragment
    // its English line must contain.
    struct Case {
        const char* what;
        // Empty when there is no state to pass on; installed then decides between
        // installedAfterLogin and notInstalled.
        std::optional<int> state;
        bool installed;
        Kind kind;
        const char* mustSay;
    };
    // States 2 and 6 both lead to notEnabled. The removed row shows that a state may be present
    // while the extension is not installed, and the answer is still notInstalled.
    const std::vector<Case> cases{
        {"installed, shell disabled it", 2, true, Kind::notEnabled,
         "gnome-extensions enable ombry@ulvenor.com"},
        {"installed, never enabled", 6, true, Kind::notEnabled, "installed but not enabled"},
        {"copied in after login", std::nullopt, true, Kind::installedAfterLogin,
         "log out and back in once"},
        {"not installed at all", std::nullopt, false, Kind::notInstalled, "not installed"},
        {"removed", 99, false, Kind::notInstalled, "not installed"},
        {"enabled, not on the bus", 1, true, Kind::notAnswering, "log out and back in once"},
        {"failed to load", 3, true, Kind::failedToLoad, "failed to load (boom)"},
        {"wrong shell version", 4, true, Kind::wrongShellVersion,
         "does not support this GNOME Shell version"},
    };
    for (const Case& c : cases) {
        // Every row passes the same error text, but only the failed-to-load row requires it in the
        // line, in brackets after the message.
        const OmbrySetupProblem problem =
            GnomeShellBridge::problemFor(c.state, c.installed, QStringLiteral("boom"));
        EXPECT_EQ(problem.kind, c.kind) << c.what;
        const QString line = problem.english();
        // Matching a fragment leaves the rest of the sentence free to change without touching this
        // table.
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.mustSay)))
            << c.what << ": " << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << c.what;
        // A "%@" still in the line would be a placeholder shown to the user unfilled.
        EXPECT_FALSE(line.contains(QLatin1String("%@"))) << c.what;
    }
}

} // namespace
