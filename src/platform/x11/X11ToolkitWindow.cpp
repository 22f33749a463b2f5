/*
 * Free functions that ask the X server about the toolkit's own windows or change them, each
 * fetching Qt's connection anew and keeping no state between calls. They give up early when there
 * is no connection, no window or no atom, so the requests that follow have valid operands. The
 * compositor check and the desktop move wait for replies, while the blur request and the final
 * move message are flushed without learning whether anyone acted on them.
 */
#include "platform/x11/X11ToolkitWindow.h"

#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11RootMessage.h"
#include "platform/x11/X11WindowQuery.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {

xcb_connection_t* toolkitConnection() {
    // The guard on qGuiApp lets this run before the application object exists or after it is gone.
    // The connection belongs to Qt and must not be closed here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

namespace X11ToolkitWindow {

bool compositorRunning() {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr) {
        return true;
    }
    const xcb_atom_t selection = X11Atoms::internOne(c, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // A failed request gives a null reply and counts as not owned, just like a selection without
    // an owner.
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

bool requestBlurBehind(quintptr windowId) {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr || windowId == 0) {
        return false;
    }
    const xcb_atom_t atom = X11Atoms::internOne(c, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    // An empty region means the whole window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(windowId), atom,
                        XCB_ATOM_CARDINAL, 32, 0, nullptr);
    // Nothing here waits for a reply, so without the flush the property change could sit in the
    // output buffer.
    xcb_flush(c);
    return true;
}

void moveToCurrentDesktop(quintptr windowId) {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr || windowId == 0) {
        return;
    }
    // The first screen's root carries the current desktop and receives the message, whichever
    // screen the window is on.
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
    // A window without a desktop property is left alone, as is one already in place or on every
    // desktop. With the current desktop 2, a window on 0 is moved, while one on 2 or 0xFFFFFFFF is
    // not.
    if (!current || !desktop || *desktop == *current || *desktop == allDesktops) {
        return;
    }
    // Source 1: a normal application.
    x11SendRootMessage(c, screen->root, id, desktopAtom, {*current, 1, 0, 0, 0});
    xcb_flush(c);
}

} // namespace X11ToolkitWindow
