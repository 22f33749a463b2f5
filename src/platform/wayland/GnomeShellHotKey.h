#pragma once

// The shortcut on GNOME Shell: our extension grabs Control+Alt+Super+F in
// the shell and signals each press. A refused grab (another binding owns
// the keys) or an absent extension is reported as unavailable. Main thread.

#include "platform/HotKeyPort.h"

class GnomeShellBridge;
class SystemLogPort;

class GnomeShellHotKey final : public HotKeyPort {
public:
    /// The status registerHotKey() returns when the shell refused the grab.
    static constexpr int grabRefused = 1;

    GnomeShellHotKey(GnomeShellBridge& bridge, SystemLogPort& log);
    ~GnomeShellHotKey() override;

    int registerHotKey() override;
    int installPressHandler(std::function<void()> onPress) override;
    void unregisterHotKey() override;
    void removePressHandler() override;

private:
    GnomeShellBridge& bridge_;
    SystemLogPort& log_;
    std::function<void()> onPress_;
    bool registered_ = false;
};
