/*
 * Checks a candidate against inclusive limits, so 120 × 100 at alpha 0.05 passes.
 */
#include "tracking/OmbryWindowCandidate.h"

#include <cmath>

bool OmbryWindowCandidate::isUsableWindow() const {
    return id > 0 && layer == 0 && std::isfinite(width) && width >= 120 && std::isfinite(height) &&
           height >= 100 && std::isfinite(alpha) && alpha >= 0.05;
}
