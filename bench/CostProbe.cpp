// Watches the X server for scripts/cost-budgets and prints what it measured,
// one "key value" per line. It talks only to the X server: it never asks the
// application anything, so what it sees is what a user sees.
//
//   ombry-cost-probe drag SECONDS WINDOW [MOVES_PER_SECOND]
//       Drags WINDOW (a client) back and forth and follows the hole of the
//       compatibility backdrop: hole updates per second and how far the hole
//       lags behind the window (the time from the window's frame reaching a
//       position to the hole reaching it).
//   ombry-cost-probe switch ROUNDS LOCKED OTHER BACKDROP
//       Activates OTHER as a taskbar would, ROUNDS times, and times the
//       window manager's raise of OTHER and the moment LOCKED is back on top
//       of the ordinary windows with BACKDROP directly below it.
//   ombry-cost-probe placed LOCKED BACKDROP_TITLE_PREFIX TIMEOUT_SECONDS [STAMP]
//       Waits until a window whose title starts with the prefix stands
//       directly below LOCKED and prints the time since the program was
//       launched through "launch STAMP", or without STAMP since the probe
//       started.
//   ombry-cost-probe launch STAMP PROGRAM [ARGUMENTS...]
//       Writes the time into the file STAMP and becomes PROGRAM (same
//       process), so that a start is timed from the program's own start,
//       not from whatever the calling script does before it.
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
}

struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    uint16_t width = 0;
    uint16_t height = 0;

    Connection() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c) != 0) {
            std::fprintf(stderr, "cannot open the display\n");
            std::exit(2);
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        width = screen->width_in_pixels;
        height = screen->height_in_pixels;
    }
    ~Connection() { xcb_disconnect(c); }

    /// Children of window, bottom to top.
    std::vector<xcb_window_t> children(xcb_window_t window) const {
        std::vector<xcb_window_t> result;
        xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (reply != nullptr) {
            const xcb_window_t* list = xcb_query_tree_children(reply);
            result.assign(list, list + xcb_query_tree_children_length(reply));
            std::free(reply);
        }
        return result;
    }
    xcb_window_t topLevel(xcb_window_t window) const {
        for (int depth = 0; depth < 8; ++depth) {
            xcb_query_tree_reply_t* reply =
                xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
            if (reply == nullptr) {
                return XCB_WINDOW_NONE;
            }
            const xcb_window_t parent = reply->parent;
            std::free(reply);
            if (parent == root || parent == XCB_WINDOW_NONE) {
                return window;
            }
            window = parent;
        }
        return window;
    }
    std::string name(xcb_window_t window) const {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr);
        std::string text;
        if (reply != nullptr) {
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return text;
    }
    bool viewable(xcb_window_t window) const {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        const bool result = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }
    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return result;
    }
    void sync() const { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const double index = p * static_cast<double>(values.size() - 1);
    const auto lower = static_cast<size_t>(std::floor(index));
    const auto upper = static_cast<size_t>(std::ceil(index));
    return values[lower] + (values[upper] - values[lower]) * (index - static_cast<double>(lower));
}

// --- drag ---

/// The hole's top-left corner in a bounding shape that is the screen minus
/// one rounded hole: the left edge is the most common width of the bands
/// that start at 0 and stop short of the screen's width; the top is where
/// the first of them begins.
std::optional<std::pair<int, int>> holeCorner(const Connection& x, xcb_window_t overlay) {
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(
        x.c, xcb_shape_get_rectangles(x.c, overlay, XCB_SHAPE_SK_BOUNDING), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    const int count = xcb_shape_get_rectangles_rectangles_length(reply);
    std::map<int, int> widths;
    int top = -1;
    for (int i = 0; i < count; ++i) {
        if (rects[i].x == 0 && rects[i].width < x.width) {
            ++widths[rects[i].width];
            top = top < 0 ? rects[i].y : std::min<int>(top, rects[i].y);
        }
    }
    std::free(reply);
    if (widths.empty()) {
        return std::nullopt;
    }
    const auto most = std::max_element(widths.begin(), widths.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return std::make_pair(most->first, top);
}

int drag(double seconds, xcb_window_t client, double rate) {
    Connection x;
    const xcb_window_t frame = x.topLevel(client);
    // Every top-level window but the dragged one may be the backdrop:
    // watch all of them for shape changes, and the root for the frame.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, x.root, XCB_CW_EVENT_MASK, &rootMask);
    std::set<xcb_window_t> watched;
    auto watchAll = [&] {
        for (const xcb_window_t w : x.children(x.root)) {
            if (w != frame && watched.insert(w).second) {
                xcb_shape_select_input(x.c, w, 1);
            }
        }
    };
    watchAll();
    x.sync();

    struct Seen {
        Clock::time_point at;
        int x;
        int y;
    };
    std::deque<Seen> framePositions; // recent positions of the frame
    std::vector<double> lags;
    int holeUpdates = 0;
    int unmatched = 0;
    int moves = 0;
    std::optional<std::pair<int, int>> lastHole;
    const int span = std::max(200, x.width / 2);
    const int step = 4;
    const Clock::time_point start = Clock::now();
    const auto interval = std::chrono::duration<double>(1.0 / rate);
    Clock::time_point nextMove = start;
    const int baseY = 120;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        const Clock::time_point now = Clock::now();
        if (now >= nextMove) {
            // Back and forth along a line, so each position of a sweep is
            // unique.
            const int travel = (moves * step) % (2 * span);
            const int offset = travel < span ? travel : 2 * span - travel;
            const uint32_t values[] = {static_cast<uint32_t>(40 + offset),
                                       static_cast<uint32_t>(baseY + (moves % 2))};
            xcb_configure_window(x.c, client, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
            xcb_flush(x.c);
            ++moves;
            nextMove += std::chrono::duration_cast<Clock::duration>(interval);
            if (moves % 60 == 0) {
                watchAll();
            }
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.c)) {
            const Clock::time_point at = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (e->window == frame) {
                    framePositions.push_back({at, e->x, e->y});
                    while (framePositions.size() > 240) {
                        framePositions.pop_front();
                    }
                }
            } else if (type ==
                       xcb_get_extension_data(x.c, &xcb_shape_id)->first_event + XCB_SHAPE_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_shape_notify_event_t*>(event);
                if (e->shape_kind == XCB_SHAPE_SK_BOUNDING) {
                    const auto hole = holeCorner(x, e->affected_window);
                    if (hole && hole != lastHole) {
                        lastHole = hole;
                        ++holeUpdates;
                        // The newest time the frame stood where the hole now is
                        // (within two pixels: window managers round their
                        // frame extents differently from their borders).
                        bool matched = false;
                        for (auto it = framePositions.rbegin(); it != framePositions.rend(); ++it) {
                            if (std::abs(it->x - hole->first) <= 2 &&
                                std::abs(it->y - hole->second) <= 2) {
                                lags.push_back(msSince(it->at, at));
                                matched = true;
                                break;
                            }
                        }
                        unmatched += matched ? 0 : 1;
                        if (!matched && std::getenv("OMBRY_PROBE_DEBUG") != nullptr) {
                            std::fprintf(stderr, "hole %d,%d; frame last %d,%d\n", hole->first,
                                         hole->second,
                                         framePositions.empty() ? -1 : framePositions.back().x,
                                         framePositions.empty() ? -1 : framePositions.back().y);
                        }
                    }
                }
            }
            std::free(event);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double elapsed = msSince(start, Clock::now()) / 1000.0;
    std::printf("moves_per_second %.1f\n", moves / elapsed);
    std::printf("hole_updates_per_second %.1f\n", holeUpdates / elapsed);
    std::printf("hole_updates_unmatched %d\n", unmatched);
    std::printf("hole_lag_median_ms %.1f\n", percentile(lags, 0.5));
    std::printf("hole_lag_p95_ms %.1f\n", percentile(lags, 0.95));
    return 0;
}

// --- switch and placement ---

/// Whether, bottom to top, locked's frame is the topmost of the given
/// ordinary frames and the backdrop's frame lies directly below it.
bool placed(const std::vector<xcb_window_t>& order, xcb_window_t locked, xcb_window_t backdrop) {
    const auto l = std::find(order.begin(), order.end(), locked);
    return l != order.end() && l != order.begin() && *(l - 1) == backdrop;
}

void activate(const Connection& x, xcb_window_t window) {
    static const xcb_atom_t active = x.atom("_NET_ACTIVE_WINDOW");
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = active;
    event.data.data32[0] = 2; // a pager or taskbar
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.c, 0, x.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x.c);
}

/// Waits for root substructure events until done(order) holds; returns when
/// it first held, or nothing after timeout.
template <typename Done>
std::optional<Clock::time_point> waitForOrder(const Connection& x, Done done, double timeout) {
    const Clock::time_point start = Clock::now();
    if (done(x.children(x.root))) {
        return Clock::now();
    }
    while (msSince(start, Clock::now()) < timeout * 1000) {
        xcb_generic_event_t* event = xcb_poll_for_event(x.c);
        if (event == nullptr) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const Clock::time_point at = Clock::now();
        std::free(event);
        // Only the newest order counts: drain what is queued first.
        while (xcb_generic_event_t* more = xcb_poll_for_event(x.c)) {
            std::free(more);
        }
        if (done(x.children(x.root))) {
            return at;
        }
    }
    return std::nullopt;
}

int switchRounds(int rounds, xcb_window_t lockedClient, xcb_window_t otherClient,
                 xcb_window_t backdropClient) {
    Connection x;
    const xcb_window_t locked = x.topLevel(lockedClient);
    const xcb_window_t other = x.topLevel(otherClient);
    const xcb_window_t backdrop = x.topLevel(backdropClient);
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, x.root, XCB_CW_EVENT_MASK, &rootMask);
    x.sync();
    std::vector<double> raises;
    std::vector<double> placements;
    std::vector<double> reactions;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        // The application brings the locked window back at most every
        // 0.55 s: wait longer between switches.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        while (xcb_generic_event_t* stale = xcb_poll_for_event(x.c)) {
            std::free(stale);
        }
        const Clock::time_point start = Clock::now();
        activate(x, otherClient);
        const auto raised = waitForOrder(
            x,
            [&](const std::vector<xcb_window_t>& order) {
                return std::find(order.begin(), order.end(), other) >
                       std::find(order.begin(), order.end(), locked);
            },
            2.0);
        const auto back = waitForOrder(
            x,
            [&](const std::vector<xcb_window_t>& order) { return placed(order, locked, backdrop); },
            2.0);
        if (!raised || !back) {
            ++missed;
            continue;
        }
        raises.push_back(msSince(start, *raised));
        placements.push_back(msSince(start, *back));
        reactions.push_back(msSince(*raised, *back));
    }
    std::printf("rounds %zu\n", placements.size());
    std::printf("missed %d\n", missed);
    std::printf("wm_raise_median_ms %.1f\n", percentile(raises, 0.5));
    std::printf("wm_raise_p95_ms %.1f\n", percentile(raises, 0.95));
    std::printf("switch_to_placed_median_ms %.1f\n", percentile(placements, 0.5));
    std::printf("switch_to_placed_p95_ms %.1f\n", percentile(placements, 0.95));
    std::printf("raised_to_placed_median_ms %.1f\n", percentile(reactions, 0.5));
    std::printf("raised_to_placed_p95_ms %.1f\n", percentile(reactions, 0.95));
    return 0;
}

/// The moment written by launch() into stamp; nothing when the file holds
/// none.
std::optional<Clock::time_point> readStamp(const std::string& stamp) {
    std::ifstream in(stamp);
    long long ns = 0;
    if (!(in >> ns)) {
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::nanoseconds(ns));
}

int launch(const std::string& stamp, char** program) {
    {
        // Written whole under another name, then renamed: a reader never
        // sees half a number.
        const std::string partial = stamp + ".partial";
        std::ofstream out(partial);
        out << std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
                   .count()
            << '\n';
        out.close();
        if (!out || std::rename(partial.c_str(), stamp.c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s\n", stamp.c_str());
            return 1;
        }
    }
    ::execvp(program[0], program);
    std::perror(program[0]);
    return 127;
}

int placedSince(xcb_window_t lockedClient, const std::string& prefix, double timeout,
                const std::string& stamp) {
    Clock::time_point start = Clock::now();
    Connection x;
    const xcb_window_t locked = x.topLevel(lockedClient);
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, x.root, XCB_CW_EVENT_MASK, &rootMask);
    x.sync();
    // Which top-level windows hold the backdrop (the frame or the window
    // itself carries its title); learnt once per window.
    std::map<xcb_window_t, bool> isBackdrop;
    auto holdsBackdrop = [&](xcb_window_t top) {
        auto it = isBackdrop.find(top);
        if (it != isBackdrop.end()) {
            return it->second;
        }
        // Window managers nest a client one to three windows deep.
        std::vector<xcb_window_t> level{top};
        bool found = false;
        for (int depth = 0; depth < 4 && !found && !level.empty(); ++depth) {
            std::vector<xcb_window_t> next;
            for (const xcb_window_t w : level) {
                found = found || x.name(w).rfind(prefix, 0) == 0;
                for (const xcb_window_t child : x.children(w)) {
                    next.push_back(child);
                }
            }
            level = std::move(next);
        }
        // Unnamed yet: asked again on the next event.
        if (found) {
            isBackdrop[top] = true;
        }
        return found;
    };
    const auto at = waitForOrder(
        x,
        [&](const std::vector<xcb_window_t>& order) {
            const auto l = std::find(order.begin(), order.end(), locked);
            return l != order.end() && l != order.begin() && x.viewable(*(l - 1)) &&
                   holdsBackdrop(*(l - 1));
        },
        timeout);
    if (!at) {
        std::printf("placed_ms none\n");
        return 1;
    }
    if (!stamp.empty()) {
        const std::optional<Clock::time_point> launched = readStamp(stamp);
        if (!launched) {
            std::printf("placed_ms none\n");
            std::fprintf(stderr, "no launch time in %s\n", stamp.c_str());
            return 1;
        }
        start = *launched;
    }
    std::printf("placed_ms %.1f\n", msSince(start, *at));
    return 0;
}

xcb_window_t windowArgument(const char* text) {
    return static_cast<xcb_window_t>(std::strtoul(text, nullptr, 0));
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "drag" && argc >= 4) {
        return drag(std::atof(argv[2]), windowArgument(argv[3]),
                    argc > 4 ? std::atof(argv[4]) : 60.0);
    }
    if (mode == "switch" && argc >= 6) {
        return switchRounds(std::atoi(argv[2]), windowArgument(argv[3]), windowArgument(argv[4]),
                            windowArgument(argv[5]));
    }
    if (mode == "placed" && argc >= 5) {
        return placedSince(windowArgument(argv[2]), argv[3], std::atof(argv[4]),
                           argc > 5 ? argv[5] : "");
    }
    if (mode == "launch" && argc >= 4) {
        return launch(argv[2], argv + 3);
    }
    std::fprintf(stderr, "usage: ombry-cost-probe drag SECONDS WINDOW [RATE]\n"
                         "       ombry-cost-probe switch ROUNDS LOCKED OTHER BACKDROP\n"
                         "       ombry-cost-probe placed LOCKED TITLE_PREFIX TIMEOUT [STAMP]\n"
                         "       ombry-cost-probe launch STAMP PROGRAM [ARGUMENTS...]\n");
    return 2;
}
