#include "platform/x11/X11ToolkitWindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

xcb_connection_t* toolkitConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::optional<quint32> cardinalProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    std::optional<quint32> value;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return value;
}

} // namespace

namespace X11ToolkitWindow {

bool compositorRunning() {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr) {
        return true;
    }
    const xcb_atom_t selection = internAtom(c, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

bool requestBlurBehind(quintptr windowId) {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr || windowId == 0) {
        return false;
    }
    const xcb_atom_t atom = internAtom(c, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    // An empty region means the whole window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(windowId), atom,
                        XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(c);
    return true;
}

void moveToCurrentDesktop(quintptr windowId) {
    xcb_connection_t* c = toolkitConnection();
    if (c == nullptr || windowId == 0) {
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) {
        return;
    }
    const xcb_atom_t currentAtom = internAtom(c, "_NET_CURRENT_DESKTOP");
    const xcb_atom_t desktopAtom = internAtom(c, "_NET_WM_DESKTOP");
    if (currentAtom == XCB_ATOM_NONE || desktopAtom == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(windowId);
    const std::optional<quint32> current = cardinalProperty(c, screen->root, currentAtom);
    const std::optional<quint32> desktop = cardinalProperty(c, id, desktopAtom);
    constexpr quint32 allDesktops = 0xFFFFFFFF;
    if (!current || !desktop || *desktop == *current || *desktop == allDesktops) {
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = desktopAtom;
    event.data.data32[0] = *current;
    event.data.data32[1] = 1; // a normal application
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace X11ToolkitWindow
