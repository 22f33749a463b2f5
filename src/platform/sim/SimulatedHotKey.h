#pragma once

// The global hot key of the simulated desktop: registration results can be
// injected (at once or later, as a desktop whose helper grabs the keys once
// it answers) and presses simulated.

#include "platform/HotKeyPort.h"

class SimulatedHotKey final : public HotKeyPort {
public:
    int registerHotKey() override;
    int installPressHandler(std::function<void()> onPress) override;
    void unregisterHotKey() override;
    void removePressHandler() override;
    void setLateResultHandler(std::function<void(int status)> onResult) override {
        lateResult_ = std::move(onResult);
    }

    /// The status the next registrations return (0 = success).
    void setRegisterStatus(int status) { registerStatus_ = status; }
    void setHandlerStatus(int status) { handlerStatus_ = status; }

    /// The user presses Control+Alt+Super+F. Returns whether it reached a
    /// handler (only while registered and a handler is installed).
    bool press();

    /// The desktop grants (0) or refuses (a status) a registration it
    /// accepted earlier; whether a handler heard it.
    bool finishLater(int status);

    bool isRegistered() const { return registered_; }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    int registerCallCount() const { return registerCalls_; }

private:
    int registerStatus_ = 0;
    int handlerStatus_ = 0;
    bool registered_ = false;
    int registerCalls_ = 0;
    std::function<void()> handler_;
    std::function<void(int)> lateResult_;
};
