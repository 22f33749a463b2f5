/*
 * Runs one table of cases through KWinPanelPlacement::topRightOfOutputWithPointer, which picks an
 * output and returns the frame of a panel in its top right corner. The output under the pointer
 * comes first, then the one with the active index, then the first in the list. The corner is that
 * of the work area, so a desktop panel there stays uncovered. An empty list gives no frame.
 */
#include "platform/wayland/KWinPanelPlacement.h"

#include <gtest/gtest.h>

namespace {

SwayOutput output(QRect rect, QRect workArea = {}) {
    // A null work area, the default, stands for an output without panels: all of it is usable.
    return SwayOutput{QString(), rect, workArea.isNull() ? rect : workArea};
}

TEST(KWinPanelPlacementTest, AnchorsAtTheTopRightOfTheOutputWithThePointer) {
    // Two outputs side by side, the right one taller and lower, with a panel
    // along the top of the left one.
    const QList<SwayOutput> two = {output({0, 0, 1280, 800}, {0, 40, 1280, 760}),
                                   output({1280, 100, 1024, 768})};
    const QSize size(300, 500);
    struct Case {
        const char* name;
        QList<SwayOutput> outputs;
        std::optional<QPoint> pointer;
        int active;
        std::optional<QRect> expected;
    };
    // On the left output x is 1280 - 6 - 300 = 974 and y is 40 + 6 = 46, from the work area's top.
    // On the narrow output 50 + 200 - 6 - 300 = -56 would lie outside, so x is held at 50.
    const Case cases[] = {
        {"pointer on the right output, though the left is active", two, QPoint(1500, 300), 0,
         QRect(1280 + 1024 - 6 - 300, 106, 300, 500)},
        {"pointer on the left output: below its top panel", two, QPoint(10, 10), 1,
         QRect(1280 - 6 - 300, 46, 300, 500)},
        {"last column of the left output belongs to it", two, QPoint(1279, 799), 1,
         QRect(974, 46, 300, 500)},
        {"pointer in no output (the gap above the right one): the active output", two,
         QPoint(1500, 50), 1, QRect(1998, 106, 300, 500)},
        {"pointer unknown: the active output", two, std::nullopt, 1, QRect(1998, 106, 300, 500)},
        {"active output out of range: the first", two, std::nullopt, 7, QRect(974, 46, 300, 500)},
        {"negative active output: the first", two, QPoint(-5, -5), -1, QRect(974, 46, 300, 500)},
        {"narrower than the window: its left edge stays on the output",
         {output({50, 0, 200, 800})},
         QPoint(60, 60),
         0,
         QRect(50, 6, 300, 500)},
        {"output left of the origin",
         {output({-1920, 0, 1920, 1080}), output({0, 0, 1280, 800})},
         QPoint(-100, 500),
         1,
         QRect(-6 - 300, 6, 300, 500)},
        {"no output", {}, QPoint(0, 0), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KWinPanelPlacement::topRightOfOutputWithPointer(c.outputs, c.pointer, c.active,
                                                                  size, 6),
                  c.expected)
            << c.name;
    }
}

} // namespace
