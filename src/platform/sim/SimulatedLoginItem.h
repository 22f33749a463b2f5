#pragma once

// The login item of the simulated desktop, with injectable failures and
// outcomes.

#include "platform/LoginItemPort.h"

class SimulatedLoginItem final : public LoginItemPort {
public:
    OmbryLoginItemStatus status() const override { return status_; }
    std::optional<QString> registerItem() override;
    std::optional<QString> unregisterItem() override;

    void setStatus(OmbryLoginItemStatus status) { status_ = status; }
    /// The error text the next registrations fail with (nothing: succeed).
    void setRegisterError(std::optional<QString> error) { registerError_ = std::move(error); }
    void setUnregisterError(std::optional<QString> error) { unregisterError_ = std::move(error); }
    /// The status a successful registration leaves (enabled unless the
    /// system waits for the user's approval).
    void setStatusAfterRegister(OmbryLoginItemStatus status) { afterRegister_ = status; }
    int callCount() const { return calls_; }

private:
    OmbryLoginItemStatus status_ = OmbryLoginItemStatus::notRegistered;
    OmbryLoginItemStatus afterRegister_ = OmbryLoginItemStatus::enabled;
    std::optional<QString> registerError_;
    std::optional<QString> unregisterError_;
    int calls_ = 0;
};
