// The window-list query, pipelined (every request of every window sent
// before the first reply is read) against one request at a time, for 10, 50
// and 200 client windows; and the call the application makes at rest, which
// answers from the kept snapshot after one round trip. The windows are made
// by the benchmark itself on $DISPLAY and published in the root's
// _NET_CLIENT_LIST_STACKING, the way a window manager would, so no window
// manager is needed.

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns N mapped client windows with the properties a window manager and a
// client would set, listed in the stacking list.
class FakeDesktop {
public:
    // The order matters: windows and their properties first, then the root's list, then a round
    // trip, and only then the second connection that the queries use. Ends the process when the
    // display cannot be opened, since nothing can be measured without it.
    explicit FakeDesktop(int count) {
        QString error;
        connection_ = X11Connection::open(QByteArray(), &error);
        if (!connection_) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        xcb_connection_t* c = connection_->get();
        const X11Atoms& atoms = connection_->atoms();
        for (int i = 0; i < count; ++i) {
            // Windows are laid out on a 20-pixel grid that wraps after 40 columns and 30 rows, so
            // many overlap but their origins stay near the top left: window 199 lands at x = 10 +
            // 39 * 20 = 790, y = 10 + 19 * 20 = 390.
            const xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, connection_->root(),
                              static_cast<int16_t>(10 + (i % 40) * 20),
                              static_cast<int16_t>(10 + (i % 30) * 20), 400, 300, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
            // Seven process ids are shared in turn, 1000 to 1006, so window 7 has the same one as
            // window 0 and several windows belong to one process.
            const uint32_t pid = 1000 + static_cast<uint32_t>(i % 7);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms[X11Atom::_NET_WM_PID],
                                XCB_ATOM_CARDINAL, 32, 1, &pid);
            const std::string title = "Window " + std::to_string(i);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms[X11Atom::_NET_WM_NAME],
                                atoms[X11Atom::UTF8_STRING], 8, static_cast<uint32_t>(title.size()),
                                title.data());
            const xcb_atom_t type = atoms[X11Atom::_NET_WM_WINDOW_TYPE_NORMAL];
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms[X11Atom::_NET_WM_WINDOW_TYPE],
                                XCB_ATOM_ATOM, 32, 1, &type);
            // Left, right, top and bottom, in the order the property defines: a one-pixel border
            // with a 20-pixel title bar.
            const uint32_t extents[4] = {1, 1, 20, 1};
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms[X11Atom::_NET_FRAME_EXTENTS],
                                XCB_ATOM_CARDINAL, 32, 4, extents);
            xcb_map_window(c, w);
            windows_.push_back(w);
        }
        // The list runs bottom to top. A new window starts above its siblings, so creation order
        // is already the stacking order.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, connection_->root(),
                            atoms[X11Atom::_NET_CLIENT_LIST_STACKING], XCB_ATOM_WINDOW, 32,
                            static_cast<uint32_t>(windows_.size()), windows_.data());
        // The server keeps no order between requests of different connections. This reply proves
        // that the windows and the list exist before the query connection asks for them.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

        QString queryError;
        query_ =
            std::make_unique<X11QueryConnection>(X11Connection::open(QByteArray(), &queryError));
        state_.setCoordinates(X11Coordinates(QRect(0, 0, connection_->screen()->width_in_pixels,
                                                   connection_->screen()->height_in_pixels)));
        list_ = std::make_unique<X11WindowList>(*query_, state_);
    }

    // The property sits on the root and would outlive this connection, so it is deleted
    // explicitly. The closing round trip makes sure the server has handled it all before the next
    // run builds its own desktop.
    ~FakeDesktop() {
        xcb_connection_t* c = connection_->get();
        for (xcb_window_t w : windows_) {
            xcb_destroy_window(c, w);
        }
        xcb_delete_property(c, connection_->root(),
                            connection_->atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    const X11WindowList& list() const { return *list_; }

private:
    // Members are destroyed in reverse order, so the list goes before the shared state and the
    // query connection it was built from.
    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<X11QueryConnection> query_;
    X11SharedState state_;
    std::unique_ptr<X11WindowList> list_;
    std::vector<xcb_window_t> windows_;
};

void run(benchmark::State& state, X11WindowQuery::Strategy strategy) {
    const int count = static_cast<int>(state.range(0));
    // Built outside the timed loop, so creating the windows does not count.
    FakeDesktop desktop(count);
    const WindowListPort::Options options = WindowListPort::Option::onScreenOnly;
    for (auto _ : state) {
        const auto rows = desktop.list().copyWindowList(options, strategy);
        // A short list would look fast, so a wrong row count invalidates the run. SkipWithError
        // does not leave the loop by itself, hence the break.
        if (!rows || rows->size() != count) {
            state.SkipWithError("the window list did not return every window");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["windows"] = count;
}

void BM_WindowListPipelined(benchmark::State& state) {
    run(state, X11WindowQuery::Strategy::pipelined);
}
void BM_WindowListSequential(benchmark::State& state) {
    run(state, X11WindowQuery::Strategy::sequential);
}

// Nothing changes between calls: one round trip, no window is read again.
void BM_WindowListUnchanged(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FakeDesktop desktop(count);
    const WindowListPort::Options options = WindowListPort::Option::onScreenOnly;
    for (auto _ : state) {
        const auto rows = desktop.list().copyWindowList(options);
        if (!rows || rows->size() != count) {
            state.SkipWithError("the window list did not return every window");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["windows"] = count;
    // A total for this desktop, not divided by the iterations, so it shows directly whether
    // repeated calls read the windows again.
    state.counters["full reads"] = static_cast<double>(desktop.list().fullQueryCount());
}

// Time spent waiting for the server shows in the real time column, not in the cpu time.
BENCHMARK(BM_WindowListPipelined)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowListSequential)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowListUnchanged)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
