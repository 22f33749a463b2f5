/*
 * Shapes a strength into layer opacities. The blur climbs in a straight line and is full early,
 * while the fog eases in and out: at 0.5 the blur is 0.9 and the fog 0.5.
 */
#include "values/OmbryIntensity.h"

#include <algorithm>
#include <cmath>

namespace OmbryIntensity {

double clamped(double x) {
    if (!std::isfinite(x)) {
        return 0;
    }
    return std::clamp(x, 0.0, 1.0);
}

double blurOpacity(double x) {
    if (!std::isfinite(x) || x < 0) {
        return 0;
    }
    if (x >= 1) {
        return 1;
    }
    return std::min(x * 1.8, 1.0);
}

double fogOpacity(double x) {
    const double a = clamped(x);
    return (3 - 2 * a) * a * a;
}

} // namespace OmbryIntensity
