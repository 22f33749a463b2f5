#pragma once

// Timestamps for the latency measurements (scripts/measure-kwin-budgets):
// when set, OMBRY_TRACE_COMMITS makes each step on the way from a window's
// move to the committed hole log "[OMBRY] trace <step> <ms> <detail>" on
// stderr, on the wall clock (milliseconds, three decimals) a KWin script
// reads too. Any thread.

#include <QString>

namespace WaylandTrace {

/// Whether tracing is on (read once).
bool on();

/// Logs one step, when tracing is on.
void step(const char* what, const QString& detail = {});

} // namespace WaylandTrace
