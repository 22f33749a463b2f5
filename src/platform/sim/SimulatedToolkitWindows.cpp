/*
 * Records blur requests only while blur is offered and the id is nonzero.
 */
#include "platform/sim/SimulatedToolkitWindows.h"

bool SimulatedToolkitWindows::requestBlurBehind(quintptr windowId) {
    if (!blurOffered_ || windowId == 0) {
        return false;
    }
    blurRequests_ << windowId;
    return true;
}
