#pragma once

// How a Wayland backend asks its compositor to focus (activate and raise)
// one window: sway through its IPC, KWin through our script. The window
// list, the workspace and the raiser share it, whatever the compositor.

#include <QtGlobal>

class WindowFocusCommands {
public:
    virtual ~WindowFocusCommands() = default;

    /// Asks the compositor to focus the window with this id (the layout's
    /// window id); whether it was accepted. Blocks at most timeoutMs.
    /// Thread-safe.
    virtual bool focusWindow(qint64 id, int timeoutMs) = 0;
};
