#pragma once

// The system-wide shortcut Control+Alt+Super+F. Registered once; every press
// runs the press action as a task on the main thread (the controller toggles
// the effect). A failed registration is written to the system log.

#include <functional>

class HotKeyPort;
class SchedulerPort;
class SystemLogPort;

class GlobalHotkey {
public:
    /// The ports must outlive this object. onPress runs on the main thread,
    /// in a task of its own, once per press.
    GlobalHotkey(HotKeyPort& hotKey, SchedulerPort& scheduler, SystemLogPort& log,
                 std::function<void()> onPress);

    /// Releases the shortcut and removes the press handler when they are set.
    ~GlobalHotkey();

    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    /// Grabs the shortcut and installs the press handler. True when both are
    /// in place (also when they already were: nothing is registered twice).
    /// A refused grab logs "[OMBRY] Shortcut could not be registered: <status>"
    /// and returns false; a refused handler releases the grab and returns
    /// false without a log line. Nothing is retried. Main thread.
    bool registerHotKey();

    /// Whether the shortcut is currently grabbed with its handler installed.
    bool isRegistered() const { return registered_ && handlerInstalled_; }

    /// Called on the main thread, in a task of its own, when a desktop that
    /// grabs only later grants (true) or refuses (false) the shortcut
    /// registered before; a refusal is logged as a refused registration is.
    void setOnAvailabilityChanged(std::function<void(bool available)> onChange) {
        onAvailabilityChanged_ = std::move(onChange);
    }

private:
    HotKeyPort& hotKey_;
    SchedulerPort& scheduler_;
    SystemLogPort& log_;
    std::function<void()> onPress_;
    std::function<void(bool)> onAvailabilityChanged_;
    bool registered_ = false;
    bool handlerInstalled_ = false;
};
