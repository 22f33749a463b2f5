/*
 * Converts rectangles by shifting x to the primary monitor's left edge and measuring y up from its
 * bottom edge. toScreen and toRoot mirror each other, apart from rounding.
 */
#include "platform/x11/X11Coordinates.h"

#include <cmath>

namespace {

// The bottom edge of the primary monitor in root coordinates: the line where
// the screen coordinates' y is 0.
double baseline(const QRect& primary) {
    // QRect::bottom() would be one less: y 0 and height 1080 give 1080 here, not 1079.
    return static_cast<double>(primary.y()) + static_cast<double>(primary.height());
}

} // namespace

QRectF X11Coordinates::toScreen(const QRect& root) const {
    const double x = static_cast<double>(root.x()) - primary_.x();
    // Subtracting the height yields the lower edge: on that monitor, root y 200 with height 400
    // becomes 480.
    const double y = baseline(primary_) - static_cast<double>(root.y()) - root.height();
    return QRectF(x, y, root.width(), root.height());
}

QRect X11Coordinates::toRoot(const QRectF& screen) const {
    const double x = screen.x() + primary_.x();
    const double y = baseline(primary_) - screen.y() - screen.height();
    // Position and size are rounded separately, halves away from zero.
    return QRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(screen.width())),
                 static_cast<int>(std::lround(screen.height())));
}

QPointF X11Coordinates::toAccessibilityPosition(const QPoint& rootTopLeft) const {
    return QPointF(static_cast<double>(rootTopLeft.x()) - primary_.x(),
                   static_cast<double>(rootTopLeft.y()) - primary_.y());
}
