#pragma once

// The window server's own stacking order, read with QueryTree: the order the
// user sees, whatever the window manager's _NET_CLIENT_LIST_STACKING says (a
// window manager that died leaves its last list on the root window). A
// client framed by the window manager stands where its frame stands.

#include <xcb/xcb.h>

#include <QList>

#include <optional>

namespace X11ServerStacking {

/// The most windows one call looks at; the rest are left out.
constexpr qsizetype kMaxWindows = 4096;

/// Those of windows that are viewable, front to back by where their
/// top-level ancestor (the root's child holding them) stands among the
/// root's children. Windows that are gone are left out. A few pipelined
/// round trips, one per level of nesting. Nothing when the root cannot be
/// read.
std::optional<QList<qint64>> order(xcb_connection_t* c, xcb_window_t root,
                                   const QList<qint64>& windows);

} // namespace X11ServerStacking
