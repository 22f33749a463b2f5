/*
 * Detects a compositing manager by the owner of a per-screen selection and requests blur through a
 * window property. The atom from selectionAtom can be kept and passed to running each time the
 * answer is needed.
 */
#include "platform/x11/X11Compositor.h"

#include "platform/x11/X11Atoms.h"

#include <QByteArray>

#include <cstdlib>

namespace X11Compositor {

xcb_atom_t selectionAtom(xcb_connection_t* connection, int screen) {
    // Screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    return X11Atoms::internOne(connection, name.constData());
}

bool running(xcb_connection_t* connection, xcb_atom_t selection) {
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    // A failed request leaves no reply and counts as not running.
    const bool owned = reply != nullptr && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool requestBlurBehind(xcb_connection_t* connection, xcb_window_t window) {
    if (window == XCB_WINDOW_NONE) {
        return false;
    }
    const xcb_atom_t atom = X11Atoms::internOne(connection, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    // An empty region means the whole window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_CARDINAL, 32, 0,
                        nullptr);
    // True means the request was sent, not that anything will blur.
    xcb_flush(connection);
    return true;
}

} // namespace X11Compositor
