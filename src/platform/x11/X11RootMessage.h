#pragma once

// The EWMH way of asking the window manager about a window: a 32-bit client
// message sent to the root window with SubstructureRedirect and
// SubstructureNotify, which only the window manager (or, without one,
// nobody) receives.

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

/// Sends type with data about window to root. The caller flushes.
inline void x11SendRootMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                               xcb_atom_t type, const std::array<uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (size_t i = 0; i < data.size(); ++i) {
        message.data.data32[i] = data[i];
    }
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}
