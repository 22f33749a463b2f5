#pragma once

// Time as the core sees it: seconds on a monotonic clock, as a double. The
// application's clock starts at an arbitrary origin; the simulated desktop's
// virtual clock starts at 0 and moves only when a test advances it.

#include <limits>

/// A point in time: seconds on the scheduler's monotonic clock.
using OmbryTime = double;

/// Earlier than every real time point; `now - kOmbryDistantPast` is +infinity,
/// so "more than x seconds ago" holds for every finite x.
inline constexpr OmbryTime kOmbryDistantPast = -std::numeric_limits<double>::infinity();
