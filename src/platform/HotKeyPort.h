#pragma once

// The global hot key port: Control+Alt+Super+F, system-wide.

#include <functional>

class HotKeyPort {
public:
    virtual ~HotKeyPort() = default;

    /// Grabs Control+Alt+Super+F for this process. Returns 0 on success, else
    /// a non-zero status describing the failure (for example when another
    /// client owns the combination). Main thread.
    virtual int registerHotKey() = 0;

    /// Installs onPress, called on the main thread for every press of the
    /// registered key. Returns 0 on success, else a non-zero status.
    virtual int installPressHandler(std::function<void()> onPress) = 0;

    /// Releases the grab; does nothing when nothing is registered.
    virtual void unregisterHotKey() = 0;

    /// Removes the press handler; does nothing when none is installed.
    virtual void removePressHandler() = 0;

    /// Installs onResult for a desktop that makes the grab only later (its
    /// helper grabs the keys once it answers): called on the main thread
    /// with 0 when a registration accepted before is granted, or with the
    /// status registerHotKey() would have returned when it is refused.
    /// Ports that grab at once never call it.
    virtual void setLateResultHandler(std::function<void(int status)> onResult) { (void)onResult; }
};
