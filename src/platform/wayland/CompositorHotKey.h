#pragma once

// The shortcut on Wayland: no client may grab a key for the whole session,
// so the compositor's own binding runs `ulvenor-ombry toggle` instead (on
// sway: bindsym Ctrl+Mod1+Mod4+f exec ulvenor-ombry toggle). Registering
// therefore reports the shortcut as unavailable and says how to bind it.

#include "platform/HotKeyPort.h"

class SystemLogPort;

class CompositorHotKey final : public HotKeyPort {
public:
    /// The status registerHotKey() returns.
    static constexpr int compositorBindingNeeded = 1;

    explicit CompositorHotKey(SystemLogPort& log) : log_(log) {}

    int registerHotKey() override;
    int installPressHandler(std::function<void()> onPress) override;
    void unregisterHotKey() override {}
    void removePressHandler() override {}

private:
    SystemLogPort& log_;
};
