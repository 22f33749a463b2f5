// Reading the compositor's layout tree: window facts, front-to-back order,
// scratchpad, outputs and work areas, and refusal of what is not a tree.
#include "platform/wayland/SwayLayout.h"
#include "platform/wayland/SwayLayoutCache.h"

#include <gtest/gtest.h>

namespace {

// Two outputs; on the first a workspace with two tiled windows (the second
// focused last) and a floating one, plus a scratchpad window.
const char* const kTree = R"({
  "id": 1, "type": "root", "rect": {"x": 0, "y": 0, "width": 3200, "height": 1080},
  "focus": [3, 20, 2],
  "nodes": [
    {"id": 2, "type": "output", "name": "__i3", "rect": {"x":0,"y":0,"width":1920,"height":1080},
     "focus": [5], "nodes": [
       {"id": 5, "type": "workspace", "name": "__i3_scratch", "rect": {"x":0,"y":0,"width":1920,"height":1080},
        "focus": [6], "nodes": [], "floating_nodes": [
          {"id": 6, "type": "floating_con", "pid": 600, "app_id": "notes", "name": "Notes",
           "visible": false, "focused": false, "rect": {"x":10,"y":10,"width":300,"height":200},
           "nodes": [], "floating_nodes": []}]}]},
    {"id": 3, "type": "output", "name": "DP-1", "active": true,
     "rect": {"x": 0, "y": 0, "width": 1920, "height": 1080},
     "focus": [4], "nodes": [
       {"id": 4, "type": "workspace", "name": "1", "rect": {"x":0,"y":30,"width":1920,"height":1050},
        "focus": [9, 8, 7],
        "nodes": [
          {"id": 7, "type": "con", "pid": 700, "app_id": "", "name": "Old X",
           "window_properties": {"class": "XTerm"}, "visible": true, "focused": false,
           "rect": {"x":0,"y":30,"width":960,"height":1050}, "nodes": [], "floating_nodes": []},
          {"id": 8, "type": "con", "pid": 800, "app_id": "foot", "name": "shell",
           "visible": true, "focused": true,
           "rect": {"x":960,"y":30,"width":960,"height":1050}, "nodes": [], "floating_nodes": []}],
        "floating_nodes": [
          {"id": 9, "type": "floating_con", "pid": 900, "app_id": "calc", "name": "Calc",
           "visible": true, "focused": false,
           "rect": {"x":100,"y":100,"width":400,"height":300}, "nodes": [], "floating_nodes": []}]}]},
    {"id": 20, "type": "output", "name": "HDMI-A-1", "active": true,
     "rect": {"x": 1920, "y": 0, "width": 1280, "height": 1024},
     "focus": [21], "nodes": [
       {"id": 21, "type": "workspace", "name": "2", "rect": {"x":1920,"y":0,"width":1280,"height":1024},
        "focus": [], "nodes": [], "floating_nodes": []}]}
  ]
})";

TEST(SwayLayoutTest, readsWindowsFrontToBackWithTheirFacts) {
    const std::optional<SwayLayout> layout = SwayLayout::fromTreeJson(kTree);
    // ASSERT rather than EXPECT, since the lines below dereference the optional and must not run
    // on an empty one.
    ASSERT_TRUE(layout);
    QList<qint64> order;
    for (const SwayWindow& w : layout->windows) {
        order.append(w.id);
    }
    // Focused first, then floating before tiled in focus order, the
    // scratchpad last.
    EXPECT_EQ(order, (QList<qint64>{8, 9, 7, 6}));

    // Node 8 is the only one in the tree with focused set to true, so all the values below come
    // from it.
    const SwayWindow focused = *layout->focusedWindow();
    EXPECT_EQ(focused.id, 8);
    EXPECT_EQ(focused.pid, 800);
    EXPECT_EQ(focused.appId, QStringLiteral("foot"));
    EXPECT_EQ(focused.title, QStringLiteral("shell"));
    EXPECT_EQ(focused.rect, QRect(960, 30, 960, 1050));
    EXPECT_TRUE(focused.visible);
    EXPECT_FALSE(focused.floating);

    // Window 9 is a floating_con under floating_nodes, unlike window 8, a con under nodes.
    EXPECT_TRUE(layout->window(9)->floating);
    // An Xwayland window is known by its class.
    EXPECT_EQ(layout->window(7)->appId, QStringLiteral("XTerm"));
    // Window 6 counts as scratchpad because it hangs under the workspace __i3_scratch; its node
    // also says visible: false.
    const SwayWindow scratch = *layout->window(6);
    EXPECT_TRUE(scratch.scratchpad);
    EXPECT_FALSE(scratch.visible);
}

TEST(SwayLayoutTest, readsOutputsWithWorkAreasInLayoutOrder) {
    const std::optional<SwayLayout> layout = SwayLayout::fromTreeJson(kTree);
    ASSERT_TRUE(layout);
    // The tree has three nodes of type output, but __i3, which only carries the scratchpad, must
    // not count as a screen. Its window is still in the window list.
    ASSERT_EQ(layout->outputs.size(), 2);
    // The last rect is the work area, equal to the rect of workspace 4: it starts 30 pixels below
    // the top of the output and is 1050 high, and 30 + 1050 = 1080 reaches the bottom.
    EXPECT_EQ(layout->outputs[0], (SwayOutput{QStringLiteral("DP-1"), QRect(0, 0, 1920, 1080),
                                              QRect(0, 30, 1920, 1050)}));
    EXPECT_EQ(layout->outputs[1].name, QStringLiteral("HDMI-A-1"));
    // DP-1 is both the first output and the one at the origin, so this check holds whichever of
    // the two decides.
    EXPECT_EQ(layout->primaryOutput()->name, QStringLiteral("DP-1"));
}

TEST(SwayLayoutTest, convertsToScreenAndAccessibilityCoordinates) {
    const SwayLayout layout = *SwayLayout::fromTreeJson(kTree);
    // The bottom edge of the primary output is y = 0, y grows upwards.
    EXPECT_EQ(SwayLayoutCache::toScreen(layout, QRect(960, 30, 960, 1050)),
              QRectF(960, 0, 960, 1050));
    // The flip uses the height of the primary output, not of the one the rect lies on: 1080 - (0 +
    // 1024) = 56. With the second output's own height of 1024 it would be 0.
    EXPECT_EQ(SwayLayoutCache::toScreen(layout, QRect(1920, 0, 1280, 1024)),
              QRectF(1920, 56, 1280, 1024));
    // Accessibility points keep y counting down from the top. A flip would have given 1080 - 100 =
    // 980.
    EXPECT_EQ(SwayLayoutCache::toAccessibility(layout, QPoint(100, 100)), QPointF(100, 100));
}

TEST(SwayLayoutTest, refusesWhatIsNotALayoutTree) {
    // The first two are no JSON at all, the third is JSON but a list, and the last two are objects
    // whose type is something other than root or is absent.
    for (const char* json : {"", "not json", "[]", R"({"type": "output"})", R"({"id": 1})"}) {
        EXPECT_FALSE(SwayLayout::fromTreeJson(json)) << json;
    }
    // A tree without outputs or windows is a valid, empty desktop.
    const auto empty = SwayLayout::fromTreeJson(R"({"type": "root", "nodes": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->windows.isEmpty());
    // With no output to choose, the result tests as false, so callers have to check it before they
    // dereference it.
    EXPECT_FALSE(empty->primaryOutput());
}

} // namespace
