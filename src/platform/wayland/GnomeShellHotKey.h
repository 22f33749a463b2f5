#pragma once

// The shortcut on GNOME Shell: our extension grabs Control+Alt+Super+F in
// the shell and signals each press. A refused grab (another binding owns
// the keys) is reported as unavailable. While the extension does not answer
// (the backend then runs nothing and says why), registering succeeds and
// the grab is made when the extension appears, its result reported through
// the late result handler; when the extension leaves (disabled), the grab
// goes with it and is made again when it is back. Main thread.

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
    void setLateResultHandler(std::function<void(int status)> onResult) override {
        lateResult_ = std::move(onResult);
    }

    /// The extension appeared on the bus: makes a grab registered before.
    void extensionAppeared();
    /// The extension left the bus, and the grab it held with it.
    void extensionLeft();

private:
    GnomeShellBridge& bridge_;
    SystemLogPort& log_;
    std::function<void()> onPress_;
    std::function<void(int)> lateResult_;
    bool registered_ = false;
    bool waiting_ = false;
};
