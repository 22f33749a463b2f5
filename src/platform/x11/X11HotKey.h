#pragma once

// The global hot key on X11: XGrabKey of F with Control+Alt+Super on the root
// window, also with the Caps Lock and Num Lock variants, so the key works
// whatever the lock state. A combination another client holds fails with
// the X error code (BadAccess, 10) as the status. Holding the keys reports
// one press: auto-repeat is filtered out.

#include "platform/HotKeyPort.h"
#include "platform/x11/X11KeyRepeatFilter.h"

#include <QList>

#include <xcb/xcb.h>

class SchedulerPort;
class X11Connection;

class X11HotKey final : public HotKeyPort {
public:
    X11HotKey(X11Connection& connection, SchedulerPort& scheduler);
    ~X11HotKey() override;

    int registerHotKey() override;
    int installPressHandler(std::function<void()> onPress) override;
    void unregisterHotKey() override;
    void removePressHandler() override;

    /// Status when the keyboard has no key for F.
    static constexpr int kNoKeyCode = -1;

    /// The modifier masks grabbed: the combination with every mix of Caps
    /// Lock and Num Lock (Mod2).
    static QList<uint16_t> grabMasks();

private:
    void handleEvent(const xcb_generic_event_t* event);

    X11Connection& connection_;
    SchedulerPort& scheduler_;
    xcb_keycode_t keycode_ = 0;
    bool registered_ = false;
    int handlerKey_ = 0;
    std::function<void()> onPress_;
    X11KeyRepeatFilter repeats_;
};
