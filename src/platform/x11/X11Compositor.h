#pragma once

// The one place that knows how a compositing manager shows itself on an X
// display and how a window asks it for blur: used for the backdrop's windows
// on our own connection and for the toolkit's windows on Qt's.

#include <xcb/xcb.h>

namespace X11Compositor {

/// The selection a compositing manager owns for screen
/// ("_NET_WM_CM_S<screen>"); XCB_ATOM_NONE when it cannot be interned.
xcb_atom_t selectionAtom(xcb_connection_t* connection, int screen);

/// Whether a client owns selection now (one round trip); false for
/// XCB_ATOM_NONE.
bool running(xcb_connection_t* connection, xcb_atom_t selection);

/// Asks for blur behind the whole of window (an empty blur-behind region:
/// compositors that do not blur ignore it) and flushes. False when the
/// request property cannot be interned or window is none.
bool requestBlurBehind(xcb_connection_t* connection, xcb_window_t window);

} // namespace X11Compositor
