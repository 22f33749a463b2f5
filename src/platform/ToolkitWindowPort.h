#pragma once

// What the interface asks of the window system for its own windows (the ones
// the toolkit, Qt, makes): whether translucent windows show what lies behind
// them, blur behind a window, and bringing a window to the desktop the user
// is on. The application makes one implementation for the window system Qt
// runs on and hands it to the windows that need it. Main thread only.

#include <QSize>
#include <QString>
#include <QtGlobal>

class ToolkitWindowPort {
public:
    virtual ~ToolkitWindowPort() = default;

    /// Whether a compositor runs: translucent windows then show what lies
    /// behind them; without one their clear parts are black. Asked afresh
    /// on each call (a compositor may start or stop at any time).
    virtual bool compositorRunning() const = 0;

    /// Asks the compositor to blur what lies behind the whole of the
    /// top-level window windowId (the toolkit's native id). Compositors that
    /// do not blur ignore the request. False when it could not be asked (no
    /// such request on this window system, or no window yet).
    virtual bool requestBlurBehind(quintptr windowId) = 0;

    /// Moves the top-level window windowId to the desktop the user is on
    /// when it sits on another one; does nothing where there are no desktops
    /// to move between.
    virtual void moveToCurrentDesktop(quintptr windowId) = 0;

    /// Where the toolkit cannot place its own top-level windows (a Wayland
    /// client has no say in where its toplevels go), asks the window system
    /// to put the shown top-level window titled title, of size size, at the
    /// top right of the output the pointer is on, margin pixels in from its
    /// edges. Returns at once; the request may complete later. False where
    /// the toolkit places the window itself (the caller's move() holds) or
    /// no such request exists.
    virtual bool anchorTopRight(const QString& title, QSize size, int margin) = 0;
};
