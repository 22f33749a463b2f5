/*
 * Serves the toolkit window port over one borrowed connection that is looked up once, in the
 * factory, and then reused by every request. Compositor questions go to the shared compositor
 * helpers, while the desktop move reads two properties and sends a message to the root window. The
 * object does not own the connection, so it must not be used after Qt has closed it.
 */
#include "platform/x11/X11ToolkitWindows.h"

#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11Compositor.h"
#include "platform/x11/X11RootMessage.h"
#include "platform/x11/X11WindowQuery.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <optional>

// The constructor is private and this is its one caller, so connection_ is never null and the
// methods need not check it. The plain new is needed because std::make_unique cannot reach a
// private constructor.
std::unique_ptr<X11ToolkitWindows> X11ToolkitWindows::forQtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11ToolkitWindows>(new X11ToolkitWindows(connection));
}

bool X11ToolkitWindows::compositorRunning() const {
    return X11Compositor::running(connection_, X11Compositor::selectionAtom(connection_, 0));
}

bool X11ToolkitWindows::requestBlurBehind(quintptr windowId) {
    return X11Compositor::requestBlurBehind(connection_, static_cast<xcb_window_t>(windowId));
}

void X11ToolkitWindows::moveToCurrentDesktop(quintptr windowId) {
    xcb_connection_t* c = connection_;
    if (windowId == 0) {
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) {
        return;
    }
    const xcb_atom_t currentAtom = X11Atoms::internOne(c, "_NET_CURRENT_DESKTOP");
    const xcb_atom_t desktopAtom = X11Atoms::internOne(c, "_NET_WM_DESKTOP");
    if (currentAtom == XCB_ATOM_NONE || desktopAtom == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(windowId);
    const std::optional<quint32> current =
        X11WindowQuery::cardinal(c, screen->root, currentAtom, XCB_ATOM_CARDINAL);
    const std::optional<quint32> desktop =
        X11WindowQuery::cardinal(c, id, desktopAtom, XCB_ATOM_CARDINAL);
    constexpr quint32 allDesktops = 0xFFFFFFFF;
    // Both desktops must be known before anything is sent. With the current desktop 1, a window on
    // 3 gets a message carrying 1, and a window on 1 or on all desktops gets none.
    if (!current || !desktop || *desktop == *current || *desktop == allDesktops) {
        return;
    }
    // Source 1: a normal application.
    x11SendRootMessage(c, screen->root, id, desktopAtom, {*current, 1, 0, 0, 0});
    xcb_flush(c);
}
