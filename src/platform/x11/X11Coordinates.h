#pragma once

// Conversion between X11 root coordinates (origin at the top-left corner of
// the root window, y down) and the system's screen coordinates (origin at
// the bottom-left corner of the primary monitor, y up), plus the
// accessibility convention (origin at the top-left corner of the primary
// monitor, y down). Pure value type.

#include <QPointF>
#include <QRect>
#include <QRectF>

class X11Coordinates {
public:
    /// primaryMonitor: the primary monitor's rectangle in root coordinates.
    explicit X11Coordinates(const QRect& primaryMonitor = QRect()) : primary_(primaryMonitor) {}

    const QRect& primaryMonitor() const { return primary_; }

    /// A root rectangle in screen coordinates.
    QRectF toScreen(const QRect& root) const;

    /// A screen rectangle back in root coordinates (rounded to whole pixels).
    QRect toRoot(const QRectF& screen) const;

    /// The top-left corner of a root rectangle as an accessibility position.
    QPointF toAccessibilityPosition(const QPoint& rootTopLeft) const;

    bool operator==(const X11Coordinates&) const = default;

private:
    QRect primary_;
};
