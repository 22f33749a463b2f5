// Root coordinates (top-left, y down) against screen coordinates (bottom-left
// of the primary monitor, y up) and accessibility positions.
#include "platform/x11/X11Coordinates.h"

#include <gtest/gtest.h>

TEST(X11Coordinates, ConvertsWithThePrimaryMonitorAsOrigin) {
    struct Case {
        QRect primary;
        QRect root;
        QRectF screen;
    };
    const Case cases[] = {
        // One 1920 × 1080 monitor: a window 50 px below the top.
        {QRect(0, 0, 1920, 1080), QRect(100, 50, 800, 600), QRectF(100, 430, 800, 600)},
        // The primary monitor to the right of a taller one.
        {QRect(1440, 0, 1920, 1080), QRect(0, 0, 1440, 900), QRectF(-1440, 180, 1440, 900)},
        // A monitor below the primary one has negative y.
        {QRect(0, 0, 1280, 1024), QRect(0, 1024, 1280, 1024), QRectF(0, -1024, 1280, 1024)},
    };
    for (const Case& c : cases) {
        const X11Coordinates coordinates(c.primary);
        EXPECT_EQ(coordinates.toScreen(c.root), c.screen);
        EXPECT_EQ(coordinates.toRoot(c.screen), c.root);
    }
}

TEST(X11Coordinates, AccessibilityPositionsAreRelativeToThePrimaryTopLeft) {
    const X11Coordinates coordinates(QRect(1440, 0, 1920, 1080));
    EXPECT_EQ(coordinates.toAccessibilityPosition(QPoint(1540, 50)), QPointF(100, 50));
    EXPECT_EQ(coordinates.toAccessibilityPosition(QPoint(0, 0)), QPointF(-1440, 0));
}
