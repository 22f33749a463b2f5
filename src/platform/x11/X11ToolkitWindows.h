#pragma once

// The toolkit's windows on X11, asked about on Qt's own connection (so every
// request follows the creation of the window it names). Made only when Qt
// runs on X11 (forQtConnection()).

#include "platform/ToolkitWindowPort.h"

#include <memory>

struct xcb_connection_t;

class X11ToolkitWindows final : public ToolkitWindowPort {
public:
    /// The windows of Qt's X11 connection; null when Qt does not run on X11.
    static std::unique_ptr<X11ToolkitWindows> forQtConnection();

    /// Whether a compositing manager owns the first screen's selection.
    bool compositorRunning() const override;
    /// Sets the blur-behind request property on the window.
    bool requestBlurBehind(quintptr windowId) override;
    /// Asks the window manager to move the window (EWMH desktops only).
    void moveToCurrentDesktop(quintptr windowId) override;
    /// Nothing to ask: the window manager honours the toolkit's move().
    bool anchorTopRight(const QString& /*title*/, QSize /*size*/, int /*margin*/) override {
        return false;
    }

private:
    explicit X11ToolkitWindows(xcb_connection_t* connection) : connection_(connection) {}

    xcb_connection_t* connection_;
};
