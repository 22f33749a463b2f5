/*
 * Writes timestamped steps to stderr, gated by an environment variable whose first reading holds
 * for the process.
 */
#include "platform/wayland/WaylandTrace.h"

#include <cstdio>
#include <ctime>

namespace WaylandTrace {

bool on() {
    static const bool tracing = !qEnvironmentVariableIsEmpty("OMBRY_TRACE_COMMITS");
    return tracing;
}

void step(const char* what, const QString& detail) {
    if (!on()) {
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // With 5 s and 1234567 ns: 5001 ms, then 234 us, printed as 5001.234.
    std::fprintf(stderr, "[OMBRY] trace %s %lld.%03ld%s\n", what,
                 static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000,
                 (now.tv_nsec / 1000) % 1000, qUtf8Printable(detail));
}

} // namespace WaylandTrace
