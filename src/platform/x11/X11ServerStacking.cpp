/*
 * Sorts the given windows front to back by asking the server for the tree of windows itself.
 * Requests for the root's children and for each window's attributes go out first; while those
 * replies are on their way, every window is followed up to the root's child that holds it. The
 * results are then joined: a window is placed only if its ancestor was found, it is viewable and
 * that ancestor is among the root's children.
 */
#include "platform/x11/X11ServerStacking.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace X11ServerStacking {

namespace {

// Window managers frame clients one or two levels deep; reparenting
// decorations nest a little more. Deeper trees are not top-level clients.
constexpr int kMaxDepth = 8;

} // namespace

std::optional<QList<qint64>> order(xcb_connection_t* c, xcb_window_t root,
                                   const QList<qint64>& windows) {
    std::vector<xcb_window_t> asked;
    for (const qint64 number : windows) {
        // A number beyond 32 bits would be cut down by the cast and could name a different window;
        // 0 is no window at all.
        if (number > 0 && number <= 0xFFFFFFFFll &&
            static_cast<qsizetype>(asked.size()) < kMaxWindows) {
            asked.push_back(static_cast<xcb_window_t>(number));
        }
    }
    const xcb_query_tree_cookie_t rootCookie = xcb_query_tree(c, root);
    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    attributeCookies.reserve(asked.size());
    for (const xcb_window_t window : asked) {
        attributeCookies.push_back(xcb_get_window_attributes(c, window));
    }

    // Walk every window up to the root's child holding it, one level of all
    // windows per round trip.
    QHash<xcb_window_t, xcb_window_t> topLevel;
    std::vector<std::pair<xcb_window_t, xcb_window_t>> climbing; // (asked, current)
    for (const xcb_window_t window : asked) {
        climbing.emplace_back(window, window);
    }
    // For a client C in a frame F, the first round finds parent F and carries (C, F) on; the
    // second finds F's parent to be the root and records F for C. Windows still climbing after the
    // last round get no entry and are left out.
    for (int depth = 0; depth < kMaxDepth && !climbing.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(climbing.size());
        for (const auto& [window, current] : climbing) {
            cookies.push_back(xcb_query_tree(c, current));
        }
        std::vector<std::pair<xcb_window_t, xcb_window_t>> next;
        for (size_t i = 0; i < climbing.size(); ++i) {
            xcb_generic_error_t* error = nullptr;
            xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, cookies[i], &error);
            std::free(error);
            if (reply == nullptr) {
                continue; // gone
            }
            if (reply->parent == root) {
                // The current window is recorded, not its parent: it is the one the root's list of
                // children will contain.
                topLevel.insert(climbing[i].first, climbing[i].second);
            } else if (reply->parent != XCB_WINDOW_NONE) {
                next.emplace_back(climbing[i].first, reply->parent);
            }
            std::free(reply);
        }
        climbing = std::move(next);
    }

    QHash<xcb_window_t, bool> viewable;
    for (size_t i = 0; i < asked.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c, attributeCookies[i], &error);
        std::free(error);
        if (reply != nullptr) {
            // The server reports viewable only if all ancestors are mapped too, so a client in an
            // unmapped frame is left out.
            viewable.insert(asked[i], reply->map_state == XCB_MAP_STATE_VIEWABLE);
            std::free(reply);
        }
    }

    xcb_generic_error_t* error = nullptr;
    xcb_query_tree_reply_t* rootReply = xcb_query_tree_reply(c, rootCookie, &error);
    std::free(error);
    if (rootReply == nullptr) {
        return std::nullopt;
    }
    // Children come bottom to top.
    QHash<xcb_window_t, qsizetype> position;
    const xcb_window_t* children = xcb_query_tree_children(rootReply);
    const int count = xcb_query_tree_children_length(rootReply);
    for (int i = 0; i < count; ++i) {
        // The children live inside the reply, so their positions are copied out before it is
        // freed.
        position.insert(children[i], i);
    }
    std::free(rootReply);

    std::vector<std::pair<qsizetype, xcb_window_t>> placed;
    for (const xcb_window_t window : asked) {
        const auto top = topLevel.constFind(window);
        if (top == topLevel.constEnd() || !viewable.value(window, false)) {
            continue;
        }
        const auto at = position.constFind(top.value());
        if (at != position.constEnd()) {
            placed.emplace_back(at.value(), window);
        }
    }
    // A higher position is nearer the front, hence the descending order. Clients under the same
    // ancestor tie, and the stable sort keeps them in the caller's order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<qint64> result;
    result.reserve(static_cast<qsizetype>(placed.size()));
    for (const auto& [index, window] : placed) {
        result.append(static_cast<qint64>(window));
    }
    return result;
}

} // namespace X11ServerStacking
