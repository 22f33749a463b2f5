#pragma once

// Reads the facts of many windows at once. The pipelined strategy sends every
// property and geometry request of every window before reading the first
// reply, so the whole list costs one round trip's latency; the sequential
// strategy waits for each reply before sending the next request (kept for
// comparison in the benchmark).

#include "platform/x11/X11WindowFacts.h"

#include <QList>

#include <xcb/xcb.h>

#include <optional>

class X11Atoms;

namespace X11WindowQuery {

enum class Strategy { pipelined, sequential };

struct Fields {
    /// Also read WM_CLASS and the desktop-entry properties.
    bool application = false;
};

/// The facts of every window in windows, in the same order. Windows that
/// vanished come back with exists = false. topLevels, when given, names the
/// top-level window holding each window (as topLevelAncestors finds it;
/// XCB_WINDOW_NONE where unknown): its geometry and the window's place in it
/// are then read in the same batch (X11WindowFacts::topLevel), and the
/// window's place on the root follows from them without a request. The whole
/// batch costs one round trip; two more only when windows name no owner,
/// which is then looked up for all of them at once.
QList<X11WindowFacts> fetch(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms,
                            const QList<xcb_window_t>& windows, Fields fields,
                            Strategy strategy = Strategy::pipelined,
                            const QList<xcb_window_t>& topLevels = {});

/// The top-level window (a child of the root window) that holds each of
/// windows, in the same order: the frame of a client a window manager
/// reparented, else the window itself; XCB_WINDOW_NONE for a window that
/// vanished. One round trip per level of nesting, for all windows at once;
/// a parent among the root's children (asked for with the first level) ends
/// the walk a level early.
QList<xcb_window_t> topLevelAncestors(xcb_connection_t* connection, xcb_window_t root,
                                      const QList<xcb_window_t>& windows);

/// The most entries read of a window-list property: far beyond any real
/// desktop, small enough that a bogus list cannot hold the main thread.
constexpr int kMaxListedWindows = 4096;

/// A window-list property of the root window (_NET_CLIENT_LIST or
/// _NET_CLIENT_LIST_STACKING), bottom to top as the server keeps it, its
/// first kMaxListedWindows entries; nothing when the property is missing or
/// malformed.
std::optional<QList<xcb_window_t>> windowListProperty(xcb_connection_t* connection,
                                                      xcb_window_t root, xcb_atom_t property);

/// One CARDINAL or WINDOW value of a window's property; nothing when absent.
std::optional<quint32> cardinal(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type);

/// The _NET_WM_STATE of windows (what every activation changes on two of
/// them), read as fetch() reads it: asked for when made, answered when
/// taken, so that the read shares its round trip with whatever is read in
/// between. Answers not taken are discarded.
class StatesRead {
public:
    StatesRead(xcb_connection_t* connection, const X11Atoms& atoms, QList<xcb_window_t> windows);
    ~StatesRead();
    StatesRead(const StatesRead&) = delete;
    StatesRead& operator=(const StatesRead&) = delete;

    /// The windows asked about, in order.
    const QList<xcb_window_t>& windows() const { return windows_; }

    /// Each window's states, in order (empty when it has none); nothing for
    /// a window that is gone. Waits for the answers; the first call only
    /// (later ones answer nothing for every window).
    QList<std::optional<QList<xcb_atom_t>>> take();

private:
    xcb_connection_t* connection_;
    QList<xcb_window_t> windows_;
    QList<xcb_get_property_cookie_t> cookies_;
};

} // namespace X11WindowQuery
