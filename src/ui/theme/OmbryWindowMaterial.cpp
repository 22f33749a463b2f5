#include "ui/theme/OmbryWindowMaterial.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

QColor ombryWindowMaterialColor(OmbryWindowMaterialKind kind, bool light) {
    switch (kind) {
    case OmbryWindowMaterialKind::underWindowBackground:
        return light ? QColor::fromRgbF(0.93f, 0.945f, 0.965f, 0.9f)
                     : QColor::fromRgbF(0.1f, 0.12f, 0.15f, 0.9f);
    case OmbryWindowMaterialKind::popover:
        return light ? QColor::fromRgbF(0.96f, 0.97f, 0.98f, 0.86f)
                     : QColor::fromRgbF(0.14f, 0.16f, 0.2f, 0.86f);
    case OmbryWindowMaterialKind::sidebar:
        return light ? QColor::fromRgbF(0.92f, 0.935f, 0.955f, 0.88f)
                     : QColor::fromRgbF(0.16f, 0.18f, 0.22f, 0.88f);
    case OmbryWindowMaterialKind::hudWindow:
        return light ? QColor::fromRgbF(0.85f, 0.87f, 0.9f, 0.85f)
                     : QColor::fromRgbF(0.09f, 0.1f, 0.12f, 0.88f);
    }
    return {};
}

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

bool ombryCompositorRunning() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return true;
    }
    const xcb_atom_t selection = internAtom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

bool ombryRequestBlurBehind(QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    QWidget* top = window->window();
    if (top->windowHandle() == nullptr || top->winId() == 0) {
        return false;
    }
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return false;
    }
    const xcb_atom_t atom = internAtom(connection, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    // An empty region means the whole window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(top->winId()),
                        atom, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(connection);
    return true;
}
