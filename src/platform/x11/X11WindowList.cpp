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
    return fullQueries_;
}

quint64 X11WindowList::windowReadCount() const {
    auto x = connection_.lease();
    return windowReads_;
}

std::optional<QList<OmbryWindowListRow>> X11WindowList::copyWindowList(Options options) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    if (!rootWatched_) {
        // Before the lists are read, so that no later change goes unseen.
        xcb_change_window_attributes(x->get(), x->root(), XCB_CW_EVENT_MASK,
                                     &X11ListChangeFilter::kRootEvents);
        rootWatched_ = true;
    }
    // The lists' replies are the round trip after which every change made
    // before this call has arrived.
    Lists lists = readLists(*x);
    const X11QueryConnection::Lease::Changed changed = x.takeChangedWindows();
    if (x->hasError()) {
        return std::nullopt;
    }
    // No stacking list: no window manager keeps one (or it is malformed),
    // an empty desktop as far as we can tell.
    QList<xcb_window_t> order = lists.stacking.value_or(QList<xcb_window_t>{});
    std::reverse(order.begin(), order.end());
    const auto now = std::chrono::steady_clock::now();
    if (!snapshot_ || changed.all || now - snapshot_->takenAt >= kSnapshotMaxAge) {
        readAll(*x, std::move(order));
    } else {
        readChanged(*x, std::move(order), changed.windows, changed.reparented);
    }
    snapshot_->currentDesktop = lists.currentDesktop;
    if (x->hasError()) {
        snapshot_.reset();
        return std::nullopt;
    }
    return rows(*snapshot_, x->atoms(), options);
}

void X11WindowList::readAll(X11Connection& x, QList<xcb_window_t> order) const {
    watch(x, order, true);
    Snapshot snapshot;
    snapshot.takenAt = std::chrono::steady_clock::now();
    readInto(snapshot, x, order, std::nullopt);
    snapshot.order = std::move(order);
    snapshot_ = std::move(snapshot);
    ++fullQueries_;
}

void X11WindowList::readChanged(X11Connection& x, QList<xcb_window_t> order,
                                const QSet<xcb_window_t>& changed,
                                const QSet<xcb_window_t>& reparented) const {
    Snapshot& snapshot = *snapshot_;
    if (order != snapshot.order) {
        watch(x, order, false);
    }
    // A frame's event stands for the client it holds.
    QSet<xcb_window_t> changedFrames;
    for (const xcb_window_t window : changed) {
        if (!snapshot.facts.contains(window)) {
            changedFrames.insert(window);
        }
    }
    QList<xcb_window_t> stale;
    // Only windows new to the list or given another parent need their frame
    // looked up (a walk up the tree, one round trip per level).
    QSet<xcb_window_t> unframed;
    for (const xcb_window_t window : std::as_const(order)) {
        const bool known = snapshot.facts.contains(window);
        if (!known || changed.contains(window) ||
            changedFrames.contains(snapshot.frameOf.value(window, window))) {
            stale.append(window);
            if (!known || reparented.contains(window)) {
                unframed.insert(window);
            }
        }
    }
    // Windows no longer listed are forgotten.
    if (order != snapshot.order) {
        const QSet<xcb_window_t> listed(order.begin(), order.end());
        for (auto it = snapshot.facts.begin(); it != snapshot.facts.end();) {
            if (listed.contains(it.key())) {
                ++it;
            } else {
                snapshot.frameOf.remove(it.key());
                it = snapshot.facts.erase(it);
            }
        }
        snapshot.order = std::move(order);
    }
    if (!stale.isEmpty()) {
        readInto(snapshot, x, stale, unframed);
        windowReads_ += static_cast<quint64>(stale.size());
    }
}

void X11WindowList::readInto(Snapshot& snapshot, X11Connection& x,
                             const QList<xcb_window_t>& windows,
                             const std::optional<QSet<xcb_window_t>>& unframed) const {
    const QList<X11WindowFacts> facts = X11WindowQuery::fetch(
        x.get(), x.root(), x.atoms(), windows, {}, X11WindowQuery::Strategy::pipelined);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        snapshot.facts.insert(windows[i], facts[i]);
    }
    QList<xcb_window_t> lookUp;
    for (const xcb_window_t window : windows) {
        if (!unframed || unframed->contains(window)) {
            lookUp.append(window);
        }
    }
    const QList<xcb_window_t> frames = X11WindowQuery::topLevelAncestors(x.get(), x.root(), lookUp);
    for (qsizetype i = 0; i < lookUp.size(); ++i) {
        snapshot.frameOf.insert(lookUp[i], frames[i]);
    }
}

std::optional<QList<OmbryWindowListRow>>
X11WindowList::copyWindowList(Options options, X11WindowQuery::Strategy strategy) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    Lists lists = readLists(*x);
    Snapshot snapshot;
    snapshot.currentDesktop = lists.currentDesktop;
    if (lists.stacking) {
        std::reverse(lists.stacking->begin(), lists.stacking->end());
        const QList<X11WindowFacts> facts =
            X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *lists.stacking, {}, strategy);
        for (const X11WindowFacts& f : facts) {
            snapshot.facts.insert(f.window, f);
        }
        snapshot.order = std::move(*lists.stacking);
    }
    if (x->hasError()) {
        return std::nullopt;
    }
    return rows(snapshot, x->atoms(), options);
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

void X11WindowList::watch(X11Connection& x, const QList<xcb_window_t>& windows, bool all) const {
    // Selected before the facts are read: a change after this request sends
    // an event, a change before it is in the facts. Selected again on every
    // full read (no reply to wait for), so a window id the server reused
    // for a new window is watched too.
    QSet<xcb_window_t> listed(windows.begin(), windows.end());
    for (xcb_window_t window : windows) {
        if (all || !watched_.contains(window)) {
            xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK,
                                         &X11ListChangeFilter::kClientEvents);
        }
    }
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    for (xcb_window_t window : std::as_const(watched_)) {
        if (!listed.contains(window)) {
            // Unchecked: a window that is gone answers with an error event,
            // dropped like every other.
            xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK, &none);
        }
    }
    watched_ = std::move(listed);
}

QList<OmbryWindowListRow> X11WindowList::rows(const Snapshot& snapshot, const X11Atoms& atoms,
                                              Options options) const {
    const X11Coordinates coordinates = state_.coordinates();
    const xcb_atom_t hidden = atoms[X11Atom::_NET_WM_STATE_HIDDEN];
    const xcb_atom_t sticky = atoms[X11Atom::_NET_WM_STATE_STICKY];
    const std::optional<quint32> currentDesktop = snapshot.currentDesktop;

    QList<OmbryWindowListRow> result;
    result.reserve(snapshot.order.size());
    for (const xcb_window_t window : snapshot.order) {
        const auto found = snapshot.facts.constFind(window);
        if (found == snapshot.facts.constEnd()) {
            continue;
        }
        const X11WindowFacts& f = found.value();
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
