#include "platform/wayland/WaylandOutputMatch.h"
#include "platform/wayland/WaylandConnection.h"

#include <gtest/gtest.h>

namespace {

TEST(WaylandOutputMatchTest, FindsTheOutputByNameThenByWhereItIs) {
    // KWin's two outputs side by side, without names (its script cannot
    // tell them), and sway's named ones.
    const QList<WaylandOutputFacts> unnamed = {{QString(), {0, 0, 1280, 800}},
                                               {QString(), {1280, 0, 1280, 800}}};
    const QList<WaylandOutputFacts> named = {{QStringLiteral("HEADLESS-1"), {0, 0, 1280, 800}},
                                             {QStringLiteral("HEADLESS-2"), {1280, 0, 1280, 800}}};
    // A fractional scale: wl_output says scale 2 for 1.5, so the size is off.
    const QList<WaylandOutputFacts> scaled = {{QString(), {0, 0, 1280, 800}},
                                              {QString(), {1280, 0, 960, 540}}};
    const QList<WaylandOutputFacts> mirrored = {{QString(), {0, 0, 1280, 800}},
                                                {QString(), {0, 0, 1920, 1080}}};
    struct Case {
        const char* what;
        QList<WaylandOutputFacts> outputs;
        QString name;
        QRect rect;
        std::optional<qsizetype> expected;
    };
    const Case cases[] = {
        {"second unnamed output by its rectangle", unnamed, {}, {1280, 0, 1280, 800}, 1},
        {"first unnamed output by its rectangle", unnamed, {}, {0, 0, 1280, 800}, 0},
        {"the name wins over the rectangle", named, "HEADLESS-2", {0, 0, 1280, 800}, 1},
        {"an unknown name falls back to the rectangle", named, "DP-9", {1280, 0, 1280, 800}, 1},
        {"size off by a fractional scale: its position", scaled, {}, {1280, 0, 1280, 720}, 1},
        {"two outputs at that corner, neither the same size: none",
         mirrored,
         {},
         {0, 0, 1600, 900},
         std::nullopt},
        {"two at that corner, one the same size: that one", mirrored, {}, {0, 0, 1920, 1080}, 1},
        {"nowhere near either: none", unnamed, {}, {5000, 0, 800, 600}, std::nullopt},
        {"no rectangle, several outputs: none", unnamed, {}, {}, std::nullopt},
        {"one output: that one, wherever the layout puts it",
         {{QString(), {}}},
         {},
         {0, 0, 1280, 800},
         0},
        {"facts not arrived yet (empty rectangles), two outputs: none",
         {{QString(), {}}, {QString(), {}}},
         {},
         {0, 0, 1280, 800},
         std::nullopt},
        {"no outputs", {}, "HEADLESS-1", {0, 0, 1280, 800}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaylandOutputMatch::find(c.outputs, c.name, c.rect), c.expected) << c.what;
    }
}

} // namespace

TEST(WaylandOutputMatchTest, AnOutputsLogicalRectangleComesFromItsPositionModeScaleAndTurn) {
    struct Case {
        const char* what;
        QPoint position;
        QSize mode;
        qint32 scale;
        bool sideways;
        QRect expected;
    };
    const Case cases[] = {
        {"scale 1", {1280, 0}, {1280, 800}, 1, false, {1280, 0, 1280, 800}},
        {"scale 2 halves the mode", {0, 0}, {2560, 1600}, 2, false, {0, 0, 1280, 800}},
        {"turned a quarter: width and height swap",
         {-800, 0},
         {1280, 800},
         1,
         true,
         {-800, 0, 800, 1280}},
        {"no mode yet: nothing to match", {0, 0}, {}, 1, false, {}},
    };
    for (const Case& c : cases) {
        WaylandConnection::Output output;
        output.position = c.position;
        output.mode = c.mode;
        output.scale = c.scale;
        output.sideways = c.sideways;
        EXPECT_EQ(output.rect(), c.expected) << c.what;
    }
}
