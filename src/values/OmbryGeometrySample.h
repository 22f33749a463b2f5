#pragma once

// The result of one geometry read: the focused window's rectangle and the
// rectangles that must stay clear of the backdrop, in screen coordinates
// (origin bottom-left of the primary screen, y up).

#include <QList>
#include <QRectF>

#include <optional>

struct OmbryGeometrySample {
    /// The focused window of the sampled application; nothing when it could
    /// not be read.
    std::optional<QRectF> focused;
    /// The rectangles to keep clear, in order: the focused application's
    /// windows (or its focused window), then each companion's windows.
    QList<QRectF> clearRegions;
    /// For each clear region, in the same order: whether its window draws
    /// its own rounded frame (false where the backend cannot tell).
    QList<bool> roundedRegions;

    bool operator==(const OmbryGeometrySample&) const = default;
};
