#pragma once

// The arithmetic of the focus session's clock: whole seconds left before a
// deadline, and the "MM:SS" text.

#include "platform/OmbryTime.h"

#include <QString>
#include <QtGlobal>

namespace OmbrySessionClock {

/// The seconds from now until deadline, rounded up to a whole second; 0 when
/// less than one second is left (or the deadline is not a number), and at
/// most the largest 64-bit integer.
qint64 remainingSeconds(OmbryTime deadline, OmbryTime now);

/// "%02d:%02d" of seconds / 60 and seconds mod 60; the minutes are not
/// limited to two digits.
QString label(qint64 seconds);

} // namespace OmbrySessionClock
