#include "platform/ProcessClock.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace ProcessClock {

qint64 msSinceStart() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (file == nullptr) {
        return -1;
    }
    char buffer[1024] = {};
    const size_t length = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    // The name in parentheses may hold spaces: count fields after its end.
    const char* field = std::strrchr(buffer, ')');
    if (length == 0 || field == nullptr) {
        return -1;
    }
    unsigned long long startTicks = 0;
    // After ")": state is field 3; the start time is field 22.
    if (std::sscanf(field + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d "
                    "%*d %llu",
                    &startTicks) != 1) {
        return -1;
    }
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) {
        return -1;
    }
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - qint64(startTicks) * 1000 / ticksPerSecond;
}

} // namespace ProcessClock
