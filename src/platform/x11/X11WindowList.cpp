#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"

#include "platform/SchedulerPort.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

struct X11WindowList::Announcer {
    SchedulerPort* scheduler = nullptr;
    std::mutex mutex;
    std::function<void()> handler;
    std::atomic<bool> posted{false};
};

X11WindowList::X11WindowList(X11QueryConnection& connection, const X11SharedState& state,
                             SchedulerPort* scheduler)
    : connection_(connection), state_(state), scheduler_(scheduler),
      announcer_(std::make_shared<Announcer>()) {
    announcer_->scheduler = scheduler;
}

X11WindowList::~X11WindowList() {
    if (scheduler_ != nullptr) {
        connection_.setChangeCallback({});
    }
}

bool X11WindowList::setChangeHandler(std::function<void()> handler) {
    if (scheduler_ == nullptr) {
        return false;
    }
    {
        const std::lock_guard<std::mutex> lock(announcer_->mutex);
        announcer_->handler = std::move(handler);
    }
    // Changes arrive on whichever thread holds the connection; many of
    // them before the main thread runs make one call there.
    std::weak_ptr<Announcer> weak = announcer_;
    connection_.setChangeCallback([weak] {
        const auto announcer = weak.lock();
        if (!announcer || announcer->posted.exchange(true)) {
            return;
        }
        announcer->scheduler->post([weak] {
            const auto announcer = weak.lock();
            if (!announcer) {
                return;
            }
            announcer->posted = false;
            std::function<void()> handler;
            {
                const std::lock_guard<std::mutex> lock(announcer->mutex);
                handler = announcer->handler;
            }
            if (handler) {
                handler();
            }
        });
    });
    // Events already waiting are absorbed now, so that none goes unannounced.
    auto x = connection_.lease();
    return true;
}

quint64 X11WindowList::fullQueryCount() const {
    auto x = connection_.lease();
    return x.snapshot().fullReadCount();
}

quint64 X11WindowList::windowReadCount() const {
    auto x = connection_.lease();
    return x.snapshot().windowReadCount();
}

std::optional<QList<OmbryWindowListRow>> X11WindowList::copyWindowList(Options options) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    x.snapshot().watchRoot(*x);
    // The lists' replies are the round trip after which every change made
    // before this call has arrived; the snapshot takes them all before it
    // reads what they made stale.
    Lists lists = readLists(*x);
    X11WindowSnapshot& snapshot = x.snapshot();
    if (x->hasError()) {
        return std::nullopt;
    }
    // No stacking list: no window manager keeps one (or it is malformed),
    // an empty desktop as far as we can tell.
    QList<xcb_window_t> order = lists.stacking.value_or(QList<xcb_window_t>{});
    std::reverse(order.begin(), order.end());
    snapshot.update(*x, std::move(order), lists.currentDesktop);
    if (x->hasError()) {
        snapshot.clear();
        return std::nullopt;
    }
    QList<const X11WindowFacts*> windows;
    windows.reserve(snapshot.order().size());
    for (const xcb_window_t window : snapshot.order()) {
        windows.append(snapshot.facts(window));
    }
    return rows(windows, snapshot.currentDesktop(), x->atoms(), options);
}

std::optional<QList<OmbryWindowListRow>>
X11WindowList::copyWindowList(Options options, X11WindowQuery::Strategy strategy) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    Lists lists = readLists(*x);
    QList<X11WindowFacts> facts;
    if (lists.stacking) {
        std::reverse(lists.stacking->begin(), lists.stacking->end());
        facts =
            X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *lists.stacking, {}, strategy);
    }
    if (x->hasError()) {
        return std::nullopt;
    }
    QList<const X11WindowFacts*> windows;
    windows.reserve(facts.size());
    for (const X11WindowFacts& f : std::as_const(facts)) {
        windows.append(&f);
    }
    return rows(windows, lists.currentDesktop, x->atoms(), options);
}

X11WindowList::Lists X11WindowList::readLists(X11Connection& x) {
    xcb_connection_t* c = x.get();
    const X11Atoms& atoms = x.atoms();
    // The current desktop travels with the list request.
    const xcb_get_property_cookie_t desktopCookie = xcb_get_property(
        c, 0, x.root(), atoms[X11Atom::_NET_CURRENT_DESKTOP], XCB_ATOM_CARDINAL, 0, 1);
    Lists lists;
    lists.stacking =
        X11WindowQuery::windowListProperty(c, x.root(), atoms[X11Atom::_NET_CLIENT_LIST_STACKING]);
    xcb_generic_error_t* error = nullptr;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, desktopCookie, &error)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            quint32 value = 0;
            std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
            lists.currentDesktop = value;
        }
        std::free(reply);
    }
    std::free(error);
    return lists;
}

QList<OmbryWindowListRow> X11WindowList::rows(const QList<const X11WindowFacts*>& windows,
                                              std::optional<quint32> currentDesktop,
                                              const X11Atoms& atoms, Options options) const {
    const X11Coordinates coordinates = state_.coordinates();
    const xcb_atom_t hidden = atoms[X11Atom::_NET_WM_STATE_HIDDEN];
    const xcb_atom_t sticky = atoms[X11Atom::_NET_WM_STATE_STICKY];

    QList<OmbryWindowListRow> result;
    result.reserve(windows.size());
    for (const X11WindowFacts* window : windows) {
        if (window == nullptr) {
            continue;
        }
        const X11WindowFacts& f = *window;
        if (!f.exists || !f.pid) {
            continue;
        }
        const bool isDesktop = f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP]);
        if (isDesktop && options.testFlag(Option::excludeDesktopElements)) {
            continue;
        }
        const bool onOtherDesktop = f.desktop && currentDesktop && *f.desktop != 0xFFFFFFFFu &&
                                    *f.desktop != *currentDesktop && !f.hasState(sticky);
        const bool onScreen = f.viewable && !f.hasState(hidden) && !onOtherDesktop;
        if (!onScreen && options.testFlag(Option::onScreenOnly)) {
            continue;
        }
        OmbryWindowListRow row;
        row.number = static_cast<qint64>(f.window);
        row.ownerPID = f.pid;
        if (isDesktop) {
            row.layer = kDesktopLayer;
        } else if (f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DOCK])) {
            row.layer = kDockLayer;
        } else if (f.hasState(atoms[X11Atom::_NET_WM_STATE_ABOVE])) {
            row.layer = kAboveLayer;
        } else if (f.hasState(atoms[X11Atom::_NET_WM_STATE_BELOW])) {
            row.layer = kBelowLayer;
        } else {
            row.layer = 0;
        }
        if (const std::optional<QRect> frame = f.frame()) {
            row.bounds = coordinates.toScreen(*frame);
        }
        row.alpha = f.opacity;
        row.name = f.title;
        if (!f.windowClass.className.isEmpty()) {
            row.ownerName = f.windowClass.className;
        }
        row.onScreen = onScreen;
        result.append(row);
    }
    return result;
}
