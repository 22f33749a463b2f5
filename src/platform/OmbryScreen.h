#pragma once

// A display as the core sees it.

#include <QRectF>

struct OmbryScreen {
    /// The whole screen, in screen coordinates (origin bottom-left of the
    /// primary screen, y up).
    QRectF frame;
    /// The part not covered by panels and docks (the work area), same
    /// coordinates.
    QRectF visibleFrame;

    bool operator==(const OmbryScreen&) const = default;
};
