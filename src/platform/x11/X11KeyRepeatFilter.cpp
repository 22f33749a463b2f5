/*
 * Judges each press against the last release.
 */
#include "platform/x11/X11KeyRepeatFilter.h"

bool X11KeyRepeatFilter::press(uint32_t time) {
    // An empty releasedAt_ equals no time, not even 0.
    const bool repeat = held_ || releasedAt_ == time;
    held_ = true;
    return !repeat;
}

void X11KeyRepeatFilter::release(uint32_t time) {
    held_ = false;
    releasedAt_ = time;
}
