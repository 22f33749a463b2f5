#include "engine/OmbrySessionClock.h"

#include <cmath>
#include <limits>

namespace OmbrySessionClock {

qint64 remainingSeconds(OmbryTime deadline, OmbryTime now) {
    const double r = std::ceil(deadline - now);
    if (!(r >= 1)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (r >= 9223372036854775808.0) {
        return std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(r);
}

QString label(qint64 seconds) {
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

} // namespace OmbrySessionClock
