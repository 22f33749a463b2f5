/*
 * Registration and the press handler are separate pieces of state that may be set in either order,
 * and a press gets through only while both are in place.
 */
#include "platform/sim/SimulatedHotKey.h"

int SimulatedHotKey::registerHotKey() {
    // Counted before the injected status is checked, so refused attempts count too.
    ++registerCalls_;
    if (registerStatus_ != 0) {
        return registerStatus_;
    }
    registered_ = true;
    return 0;
}

int SimulatedHotKey::installPressHandler(std::function<void()> onPress) {
    if (handlerStatus_ != 0) {
        return handlerStatus_;
    }
    handler_ = std::move(onPress);
    return 0;
}

void SimulatedHotKey::unregisterHotKey() {
    registered_ = false;
}

void SimulatedHotKey::removePressHandler() {
    handler_ = nullptr;
}

bool SimulatedHotKey::finishLater(int status) {
    if (!lateResult_) {
        return false;
    }
    lateResult_(status);
    return true;
}

bool SimulatedHotKey::press() {
    if (!registered_ || !handler_) {
        return false;
    }
    handler_();
    return true;
}
