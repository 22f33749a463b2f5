/*
 * Checks, from tables of made-up outputs, how a layout's rectangles and names are paired with
 * Wayland outputs, with no compositor needed. One test asks find about a single name and rectangle
 * and gets an index into the output list, or nothing. The next hands assign all surfaces at once
 * and gets one output id per surface, in surface order, with 0 for a surface that must wait. The
 * last checks Output::rect, which computes a logical rectangle of the kind the other two compare.
 */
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
    // Both outputs share the corner (0,0), so position alone cannot decide. A size of 1920x1080
    // picks index 1, while 1600x900 fits neither and must give no match rather than the first one.
    const QList<WaylandOutputFacts> mirrored = {{QString(), {0, 0, 1280, 800}},
                                                {QString(), {0, 0, 1920, 1080}}};
    struct Case {
        const char* what;
        QList<WaylandOutputFacts> outputs;
        QString name;
        QRect rect;
        std::optional<qsizetype> expected;
    };
    // The fractional row: a 1920x1080 mode at 1.5 is 1280x720 in the layout, but divided by 2 it
    // is 960x540. No rectangle is equal, yet only the second output starts at (1280,0), so the
    // answer is 1.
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

// Exact matches have to be settled for all surfaces before leftovers are handed out. With only
// output 9 present, the left surface comes first in the list but still gets 0, because 9 belongs
// to the right one.
TEST(WaylandOutputMatchTest, EachSurfaceGoesToItsOwnOutputAsOutputsComeAndGo) {
    // KWin's outputs have no names in the layout; ids are the globals.
    const QRect left(0, 0, 1280, 800);
    const QRect right(1280, 0, 1280, 800);
    const WaylandSurfaceOutput onLeft{QString(), left};
    const WaylandSurfaceOutput onRight{QString(), right};
    // The ids 7 and 9 are unlike any index in these lists, so returning an index instead of an id
    // would fail.
    const WaylandOutputFacts leftOut{QString(), left, 7};
    const WaylandOutputFacts rightOut{QString(), right, 9};
    struct Case {
        const char* what;
        QList<WaylandOutputFacts> outputs;
        QList<WaylandSurfaceOutput> surfaces;
        QList<quint32> expected;
    };
    // A leftover output is given out only if its facts do not speak against it. Output 9 with an
    // empty rectangle goes to the right surface once 7 is taken, but two surfaces on the left give
    // {7, 0}, since 9 is known to lie elsewhere.
    const Case cases[] = {
        {"both outputs there: each its own", {leftOut, rightOut}, {onLeft, onRight}, {7, 9}},
        {"listed in the other order: still each its own",
         {rightOut, leftOut},
         {onLeft, onRight},
         {7, 9}},
        // The report listed a monitor just plugged in before its wl_output
        // came: its surface must not land on the one output there is.
        {"a new monitor's wl_output not come yet: its surface waits",
         {leftOut},
         {onLeft, onRight},
         {7, 0}},
        {"its wl_output came, no geometry yet: the one left over",
         {leftOut, {QString(), {}, 9}},
         {onLeft, onRight},
         {7, 9}},
        {"an output unplugged before the report said so: its surface goes",
         {rightOut},
         {onLeft, onRight},
         {0, 9}},
        {"the surface of an output gone: the other output stays with its own",
         {leftOut, rightOut},
         {onRight},
         {9}},
        {"one surface, one output whose size a fractional scale made inexact",
         {{QString(), {0, 0, 853, 533}, 3}},
         {onLeft},
         {3}},
        {"two surfaces, two outputs without facts yet: neither guessed",
         {{QString(), {}, 3}, {QString(), {}, 4}},
         {onLeft, onRight},
         {0, 0}},
        {"sway's names win over the rectangles",
         {{QStringLiteral("HEADLESS-1"), right, 3}, {QStringLiteral("HEADLESS-2"), left, 4}},
         {{QStringLiteral("HEADLESS-2"), right}, {QStringLiteral("HEADLESS-1"), left}},
         {4, 3}},
        {"two surfaces meant for one output: the second waits",
         {leftOut, rightOut},
         {onLeft, onLeft},
         {7, 0}},
        {"no outputs at all: every surface waits", {}, {onLeft, onRight}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaylandOutputMatch::assign(c.outputs, c.surfaces), c.expected) << c.what;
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
    // Only the size is divided by the scale or swapped; the position is already logical. An empty
    // mode must give a default QRect, because a default QSize is -1x-1 and a rectangle built from
    // it would not compare equal.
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
        // A fresh Output for each row keeps one row's mode or turn from leaking into the next.
        WaylandConnection::Output output;
        output.position = c.position;
        output.mode = c.mode;
        output.scale = c.scale;
        output.sideways = c.sideways;
        EXPECT_EQ(output.rect(), c.expected) << c.what;
    }
}
