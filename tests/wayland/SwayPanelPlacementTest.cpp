/*
 * Checks the two steps that put a panel in place under Sway. A JSON list of outputs, a panel size
 * and a margin become a top-right point; then a process id, a title and a point become the command
 * text that moves the window there. Both steps take and return plain values, so no compositor is
 * needed. An answer without a usable output gives nullopt, not a default position.
 */
#include "platform/wayland/SwayPanelPlacement.h"

#include <gtest/gtest.h>

namespace {

// Two outputs side by side, the second one focused, plus an inactive one.
const QByteArray kTwoOutputs = R"([
  {"name": "HEADLESS-1", "active": true, "focused": false,
   "rect": {"x": 0, "y": 0, "width": 1280, "height": 800}},
  {"name": "HEADLESS-3", "active": false, "focused": false,
   "rect": {"x": 0, "y": 0, "width": 0, "height": 0}},
  {"name": "HEADLESS-2", "active": true, "focused": true,
   "rect": {"x": 1280, "y": 100, "width": 1024, "height": 768}}
])";

TEST(SwayPanelPlacementTest, AnchorsTopRightOfTheRightOutput) {
    struct Case {
        const char* name;
        QByteArray json;
        QSize size;
        int margin;
        std::optional<QPoint> expected;
    };
    // Neither entry has a focused key, and a missing key must count as not focused.
    const QByteArray unfocused = R"([
      {"name": "A", "active": true, "rect": {"x": 0, "y": 0, "width": 1280, "height": 800}},
      {"name": "B", "active": true, "rect": {"x": 1280, "y": 0, "width": 800, "height": 600}}])";
    const QByteArray narrow = R"([
      {"name": "A", "active": true, "focused": true,
       "rect": {"x": 50, "y": 0, "width": 200, "height": 800}}])";
    // The point is left + width - margin - panel width, and top + margin. In the first row that is
    // 1280 + 1024 - 6 - 300 = 1998 and 100 + 6 = 106. On the narrow output 50 + 200 - 6 - 300 =
    // -56 would lie left of the screen, so x stays at 50.
    const Case cases[] = {
        {"focused output wins over the first",
         kTwoOutputs,
         {300, 500},
         6,
         QPoint(1280 + 1024 - 6 - 300, 106)},
        {"first active output when none is focused",
         unfocused,
         {300, 500},
         6,
         QPoint(1280 - 6 - 300, 6)},
        {"left edge kept on a narrow output", narrow, {300, 500}, 6, QPoint(50, 6)},
        {"no active output",
         R"([{"name": "A", "active": false, "rect": {}}])",
         {300, 500},
         6,
         std::nullopt},
        {"malformed answer", "{not json", {300, 500}, 6, std::nullopt},
        {"an object, not a list", R"({"success": false})", {300, 500}, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwayPanelPlacement::topRightOfFocusedOutput(c.json, c.size, c.margin), c.expected)
            << c.name;
    }
}

TEST(SwayPanelPlacementTest, CommandMatchesTheTitleLiterally) {
    // The anchors ^ and $ keep longer titles that merely contain this one from matching, and the
    // pid limits the match to one process.
    EXPECT_EQ(SwayPanelPlacement::placeCommand(42, QStringLiteral("ULVENOR OMBRY"), {1000, 6}),
              QStringLiteral("[pid=42 title=\"^ULVENOR OMBRY$\"] floating enable, border none, "
                             "move absolute position 1000 6"));
    // Regular-expression characters and quotes never widen or break the match.
    EXPECT_EQ(SwayPanelPlacement::placeCommand(7, QStringLiteral("a.b (\"c\")*"), {0, 0}),
              QStringLiteral(
                  "[pid=7 title=\"^a\\.b \\(\\\"c\\\"\\)\\*$\"] floating enable, border none, move "
                  "absolute position 0 0"));
}

} // namespace
