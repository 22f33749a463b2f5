/*
 * Chooses a corner radius for each hole: radii matches flags to holes by index, ignores surplus
 * flags and lets radius decide each one.
 */
#include "overlay/OmbryHoleCorners.h"

#include <cmath>

namespace OmbryHoleCorners {

double radius(const OmbryHoleShape& shape) {
    // The window's own rounding wins: with a compositor radius of 12 the result is still 8.
    if (shape.windowRounded) {
        return roundedWindowRadius;
    }
    return std::isfinite(shape.compositorRadius) && shape.compositorRadius > 0
               ? shape.compositorRadius
               : 0.0;
}

QList<double> radii(const QList<bool>& roundedWindows, qsizetype holeCount,
                    double compositorRadius) {
    QList<double> result;
    result.reserve(holeCount);
    for (qsizetype i = 0; i < holeCount; ++i) {
        const bool rounded = i < roundedWindows.size() && roundedWindows[i];
        result.append(radius({rounded, compositorRadius}));
    }
    return result;
}

} // namespace OmbryHoleCorners
