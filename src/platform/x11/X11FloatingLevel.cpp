#include "platform/x11/X11FloatingLevel.h"

#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11ServerStacking.h"
#include "platform/x11/X11WindowQuery.h"

#include <algorithm>
#include <cstdlib>

namespace X11FloatingLevel {

namespace {

/// The ancestor of window that is a child of the root; nothing when the
/// window is gone.
std::optional<xcb_window_t> topLevelOf(xcb_connection_t* connection, xcb_window_t root,
                                       xcb_window_t window) {
    // A frame nests the client a few levels deep at most; the bound only
    // guards against a tree that changes while it is walked.
    for (int depth = 0; depth < 16; ++depth) {
        // Climbs one parent per round trip. For a client inside a frame, the first step moves to
        // the frame, whose parent is the root, so the frame is returned; an unframed window is
        // returned itself.
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (reply == nullptr) {
            return std::nullopt;
        }
        const xcb_window_t parent = reply->parent;
        std::free(reply);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = parent;
    }
    return std::nullopt;
}

QList<xcb_window_t> rootChildren(xcb_connection_t* connection, xcb_window_t root) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (tree == nullptr) {
        return {};
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    QList<xcb_window_t> bottomToTop(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    return bottomToTop;
}

} // namespace

// Gives nothing when the stacking list or the server's order cannot be read, and also when no
// ordinary window of another process is left.
std::optional<xcb_window_t> floor(xcb_connection_t* connection, xcb_window_t root,
                                  const X11Atoms& atoms, qint32 ownPid) {
    std::optional<QList<xcb_window_t>> stacking = X11WindowQuery::windowListProperty(
        connection, root, atoms[X11Atom::_NET_CLIENT_LIST_STACKING]);
    if (!stacking || stacking->isEmpty()) {
        return std::nullopt;
    }
    const QList<X11WindowFacts> facts =
        X11WindowQuery::fetch(connection, root, atoms, *stacking, {});
    QList<qint64> others;
    for (const X11WindowFacts& f : facts) {
        // Hidden windows, docks and desktops are no measure for the level, so they are left out.
        const bool ordinary = f.exists && f.viewable &&
                              !f.hasState(atoms[X11Atom::_NET_WM_STATE_HIDDEN]) &&
                              !f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DOCK]) &&
                              !f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP]);
        // Windows of this process are skipped, or the set could be measured against itself.
        if (ordinary && f.pid != ownPid) {
            others.append(static_cast<qint64>(f.window));
        }
    }
    // The list names the windows; the server says which stands in front.
    const std::optional<QList<qint64>> order = X11ServerStacking::order(connection, root, others);
    if (!order) {
        return std::nullopt;
    }
    // A window may close between the queries; its top level then cannot be found and the next in
    // order is tried.
    for (const qint64 window : *order) {
        if (const std::optional<xcb_window_t> top =
                topLevelOf(connection, root, static_cast<xcb_window_t>(window))) {
            return top;
        }
    }
    return std::nullopt;
}

bool aboveIn(const QList<xcb_window_t>& bottomToTop, const QList<xcb_window_t>& windows,
             std::optional<xcb_window_t> floor) {
    if (!floor) {
        return true;
    }
    const qsizetype floorIndex = bottomToTop.indexOf(*floor);
    return std::all_of(windows.begin(), windows.end(), [&](xcb_window_t window) {
        return bottomToTop.indexOf(window) > floorIndex;
    });
}

Reading read(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms, qint32 ownPid,
             const QList<xcb_window_t>& floating, const QList<xcb_window_t>& touched, bool force) {
    Reading reading;
    reading.bottomToTop = rootChildren(connection, root);
    if (reading.bottomToTop.isEmpty()) {
        return reading;
    }
    qsizetype lowest = reading.bottomToTop.size();
    for (const xcb_window_t window : floating) {
        const qsizetype index = reading.bottomToTop.indexOf(window);
        lowest = index < 0 ? lowest : std::min(lowest, index);
    }
    // A window that moved or mapped below every floating window (the usual
    // move or resize) cannot cover them: the floor is not read. One of ours
    // that moved (by us, or by a window manager restacking everything) or
    // another window above one of ours may have.
    const bool coverCandidate =
        std::any_of(touched.begin(), touched.end(), [&](xcb_window_t window) {
            return floating.contains(window) || reading.bottomToTop.indexOf(window) > lowest;
        });
    if (force || coverCandidate) {
        reading.floorRead = true;
        reading.floor = X11FloatingLevel::floor(connection, root, atoms, ownPid);
    }
    return reading;
}

// The first window ends up lowest: A and B over floor F give F, A, B from bottom to top. The
// requests are only queued here, not flushed.
void stack(xcb_connection_t* connection, const QList<xcb_window_t>& windows,
           std::optional<xcb_window_t> floor) {
    std::optional<xcb_window_t> below = floor;
    for (xcb_window_t window : windows) {
        if (below) {
            // Values must follow the order of the mask bits, sibling before stack mode.
            const uint32_t values[] = {*below, XCB_STACK_MODE_ABOVE};
            xcb_configure_window(connection, window,
                                 XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        } else {
            // Without a floor the first window goes beneath all its siblings, and the following
            // ones are stacked on it.
            const uint32_t bottom = XCB_STACK_MODE_BELOW;
            xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &bottom);
        }
        // Each window becomes the sibling for the next, which preserves the list's order.
        below = window;
    }
}

} // namespace X11FloatingLevel
