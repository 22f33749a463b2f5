#pragma once

// The atoms the X11 backend uses, interned once per connection with every
// request sent before the first reply is read.

#include <xcb/xcb.h>

#include <array>

enum class X11Atom {
    UTF8_STRING,
    WM_NAME,
    WM_CLASS,
    WM_HINTS,
    WM_NORMAL_HINTS,
    WM_PROTOCOLS,
    WM_DELETE_WINDOW,
    WM_STATE,
    WM_CLIENT_LEADER,
    WM_TRANSIENT_FOR,
    _NET_SUPPORTED,
    _NET_CLIENT_LIST,
    _NET_CLIENT_LIST_STACKING,
    _NET_ACTIVE_WINDOW,
    _NET_CURRENT_DESKTOP,
    _NET_WORKAREA,
    _NET_WM_NAME,
    _NET_WM_PID,
    _NET_WM_DESKTOP,
    _NET_WM_STATE,
    _NET_WM_STATE_HIDDEN,
    _NET_WM_STATE_ABOVE,
    _NET_WM_STATE_BELOW,
    _NET_WM_STATE_STICKY,
    _NET_WM_STATE_SKIP_TASKBAR,
    _NET_WM_STATE_SKIP_PAGER,
    _NET_WM_STATE_FULLSCREEN,
    _NET_WM_WINDOW_TYPE,
    _NET_WM_WINDOW_TYPE_NORMAL,
    _NET_WM_WINDOW_TYPE_DIALOG,
    _NET_WM_WINDOW_TYPE_DOCK,
    _NET_WM_WINDOW_TYPE_DESKTOP,
    _NET_WM_WINDOW_TYPE_UTILITY,
    _NET_WM_WINDOW_TYPE_SPLASH,
    _NET_WM_WINDOW_TYPE_TOOLBAR,
    _NET_WM_WINDOW_TYPE_MENU,
    _NET_WM_WINDOW_OPACITY,
    _NET_FRAME_EXTENTS,
    _NET_RESTACK_WINDOW,
    _NET_WM_BYPASS_COMPOSITOR,
    _MOTIF_WM_HINTS,
    _GTK_FRAME_EXTENTS,
    _WIN_HINTS,
    _GTK_APPLICATION_ID,
    _KDE_NET_WM_DESKTOP_FILE,
    _KDE_NET_WM_BLUR_BEHIND_REGION,
    Count
};

class X11Atoms {
public:
    /// Interns every atom on connection; atoms the server cannot intern stay
    /// XCB_ATOM_NONE.
    void intern(xcb_connection_t* connection);

    xcb_atom_t operator[](X11Atom atom) const { return atoms_[static_cast<size_t>(atom)]; }

    /// Interns one atom by name (one round trip); XCB_ATOM_NONE on failure.
    static xcb_atom_t internOne(xcb_connection_t* connection, const char* name,
                                bool onlyIfExists = false);

private:
    std::array<xcb_atom_t, static_cast<size_t>(X11Atom::Count)> atoms_{};
};
