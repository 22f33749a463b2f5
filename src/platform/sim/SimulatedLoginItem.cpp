/*
 * Plays registration and removal in memory; an injected error leaves the status unchanged, though
 * the call still counts.
 */
#include "platform/sim/SimulatedLoginItem.h"

std::optional<QString> SimulatedLoginItem::registerItem() {
    ++calls_;
    if (registerError_) {
        return registerError_;
    }
    // Not necessarily enabled: tests choose this outcome.
    status_ = afterRegister_;
    return std::nullopt;
}

std::optional<QString> SimulatedLoginItem::unregisterItem() {
    ++calls_;
    if (unregisterError_) {
        return unregisterError_;
    }
    status_ = OmbryLoginItemStatus::notRegistered;
    return std::nullopt;
}
