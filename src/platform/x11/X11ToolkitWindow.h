#pragma once

// What the interface asks of the X server for its own windows, on the
// toolkit's (Qt's) connection: whether a compositor runs, blur behind a
// window, and bringing a window to the desktop the user is on. When Qt does
// not run on X11 every function answers as documented without doing
// anything.

#include <QtGlobal>

namespace X11ToolkitWindow {

/// Whether a compositing manager owns the first screen's selection; true
/// when Qt does not run on X11 (a Wayland session always composites).
bool compositorRunning();

/// Asks the compositor to blur behind the whole window (the request
/// property; compositors that do not blur ignore it). False when it could
/// not be asked.
bool requestBlurBehind(quintptr windowId);

/// Asks the window manager to move the window to the current desktop when
/// it sits on another one (EWMH desktops only).
void moveToCurrentDesktop(quintptr windowId);

} // namespace X11ToolkitWindow
