#pragma once

// How long ago the kernel started this process, so that start-up figures
// include loading the libraries, not only what follows main().

#include <QtGlobal>

namespace ProcessClock {

/// Milliseconds since this process started (its start time in /proc, in
/// clock ticks since boot: 10 ms steps); -1 when unknown.
qint64 msSinceStart();

} // namespace ProcessClock
