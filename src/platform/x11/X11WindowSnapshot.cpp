#include "platform/x11/X11WindowSnapshot.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11WindowQuery.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

bool X11WindowSnapshot::absorb(const X11ListChangeFilter::Change& change) {
    using Kind = X11ListChangeFilter::Change::Kind;
    if (change.kind == Kind::none) {
        return false;
    }
    if (change.kind == Kind::everything) {
        ++unknownEvents_;
        needsFullRead_ = true;
        return true;
    }
    const xcb_window_t window = change.window;
    if (window == root_) {
        rootChanged_ = true;
    }
    bool concerned = false;
    if (const auto found = entries_.find(window); found != entries_.end()) {
        apply(found.value(), window, change);
        concerned = true;
    }
    // A top level's event stands for the clients it holds (a client without
    // a frame was handled above).
    for (auto it = clientsOf_.constFind(window); it != clientsOf_.constEnd() && it.key() == window;
         ++it) {
        if (it.value() != window) {
            if (const auto client = entries_.find(it.value()); client != entries_.end()) {
                apply(client.value(), client.key(), change);
                concerned = true;
            }
        }
    }
    return concerned;
}

void X11WindowSnapshot::apply(Entry& entry, xcb_window_t client,
                              const X11ListChangeFilter::Change& change) {
    using Source = X11ListChangeFilter::Change::Geometry::Source;
    const xcb_window_t window = change.window;
    if (change.reparented) {
        entry.reparented = true;
    }
    if (change.statesOnly && window == client) {
        entry.statesStale = true;
        ++entry.statesChanges;
        return;
    }
    X11WindowFacts& facts = entry.facts;
    if (!change.geometry || entry.stale || !facts.client) {
        entry.stale = true;
        return;
    }
    const X11ListChangeFilter::Change::Geometry& g = *change.geometry;
    if (g.source == Source::windowManager) {
        // The client's outer corner in root coordinates, with a border that
        // window managers read differently: the one the client asked for
        // (openbox, as ICCCM says) or the one it has (icewm; none, once
        // framed). Either place confirms the frame's events.
        const Announced announced{g.rect.topLeft() + QPoint(g.border, g.border),
                                  g.rect.topLeft() + QPoint(facts.border, facts.border)};
        if (window != client || g.rect.size() != facts.client->size()) {
            entry.stale = true;
        } else if (announced.names(facts.client->topLeft())) {
            entry.announced.reset();
        } else {
            // Some window managers tell the client before they move the
            // frame: the frame's event that follows confirms it.
            entry.announced = announced;
        }
        return;
    }
    // A top level's ConfigureNotify, through the root or (for a client
    // without a frame, whose parent is the root) through the client itself:
    // root coordinates. A client's own event inside a frame means it moved
    // in its frame or was resized.
    const bool ofTopLevel =
        window == entry.topLevel && (g.source == Source::parent || window == client);
    const std::optional<X11WindowFacts::TopLevel>& top = facts.topLevel;
    if (!ofTopLevel || entry.reparented || !top || top->window != window ||
        g.rect.size() != top->geometry.size() || g.border != top->border) {
        entry.stale = true;
        return;
    }
    facts.topLevel->geometry.moveTopLeft(g.rect.topLeft());
    facts.client->moveTopLeft(g.rect.topLeft() + QPoint(g.border, g.border) + top->clientOffset);
    if (entry.announced && entry.announced->names(facts.client->topLeft())) {
        entry.announced.reset();
    }
}

void X11WindowSnapshot::watchRoot(X11Connection& x) {
    if (rootWatched_) {
        return;
    }
    xcb_change_window_attributes(x.get(), x.root(), XCB_CW_EVENT_MASK,
                                 &X11ListChangeFilter::kRootEvents);
    rootWatched_ = true;
    root_ = x.root();
}

X11WindowSnapshot::Lists X11WindowSnapshot::readLists(X11Connection& x) {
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

const X11WindowFacts* X11WindowSnapshot::facts(xcb_window_t window) const {
    const auto found = entries_.constFind(window);
    return found == entries_.constEnd() ? nullptr : &found.value().facts;
}

void X11WindowSnapshot::sendStatesReads(X11Connection& x) {
    QList<xcb_window_t> windows;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        if (it.value().statesStale && !it.value().stale && !it.value().announced) {
            windows.append(it.key());
        }
    }
    listsStates_ = windows.isEmpty() ? PendingStates{} : askStates(x, windows);
}

X11WindowSnapshot::PendingStates
X11WindowSnapshot::askStates(X11Connection& x, const QList<xcb_window_t>& windows) const {
    PendingStates pending;
    pending.changes.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        const auto found = entries_.constFind(window);
        pending.changes.append(found != entries_.constEnd() ? found.value().statesChanges : 0);
    }
    pending.read = std::make_unique<X11WindowQuery::StatesRead>(x.get(), x.atoms(), windows);
    return pending;
}

void X11WindowSnapshot::takeStates(PendingStates& pending) {
    if (!pending.read) {
        return;
    }
    const QList<std::optional<QList<xcb_atom_t>>> states = pending.read->take();
    const QList<xcb_window_t>& windows = pending.read->windows();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const auto found = entries_.find(windows[i]);
        if (found == entries_.end()) {
            continue;
        }
        Entry& entry = found.value();
        if (!entry.statesStale || entry.statesChanges != pending.changes[i]) {
            continue;
        }
        if (states[i]) {
            entry.facts.states = *states[i];
            entry.statesStale = false;
        } else {
            // Gone, or unreadable: a whole read tells.
            entry.stale = true;
        }
    }
    pending = PendingStates{};
}

void X11WindowSnapshot::update(X11Connection& x, QList<xcb_window_t> order,
                               std::optional<quint32> currentDesktop) {
    const auto now = std::chrono::steady_clock::now();
    currentDesktop_ = currentDesktop;
    // Answered in the lists' round trip (or dropped with a full read).
    PendingStates withLists = std::exchange(listsStates_, {});
    if (!fullReadAt_ || needsFullRead_ || now - *fullReadAt_ >= kMaxAge) {
        watch(x, order, true);
        entries_.clear();
        clientsOf_.clear();
        needsFullRead_ = false;
        fullReadAt_ = now;
        order_ = std::move(order);
        read(x, order_, QSet<xcb_window_t>(order_.begin(), order_.end()));
        ++fullReads_;
        return;
    }
    if (order != order_) {
        watch(x, order, false);
        // Windows no longer listed are forgotten.
        const QSet<xcb_window_t> listed(order.begin(), order.end());
        for (const xcb_window_t window : std::as_const(order_)) {
            if (!listed.contains(window)) {
                forget(window);
            }
        }
        order_ = std::move(order);
    }
    takeStates(withLists);
    // Windows whose states alone changed (again, since the lists were asked
    // for) have them asked for before the others are read, sharing their
    // round trip; one that cannot be read is read whole after.
    QList<xcb_window_t> stale;
    QList<xcb_window_t> statesOnly;
    for (const xcb_window_t window : std::as_const(order_)) {
        const auto found = entries_.constFind(window);
        if (found == entries_.constEnd() || found.value().stale || found.value().announced) {
            stale.append(window);
        } else if (found.value().statesStale) {
            statesOnly.append(window);
        }
    }
    PendingStates states;
    if (!statesOnly.isEmpty()) {
        states = askStates(x, statesOnly);
    }
    readStale(x, stale);
    if (states.read) {
        takeStates(states);
        QList<xcb_window_t> unreadable;
        for (const xcb_window_t window : std::as_const(statesOnly)) {
            if (const auto found = entries_.constFind(window);
                found != entries_.constEnd() && found.value().stale) {
                unreadable.append(window);
            }
        }
        readStale(x, unreadable);
    }
}

void X11WindowSnapshot::readStale(X11Connection& x, const QList<xcb_window_t>& stale) {
    if (!stale.isEmpty()) {
        read(x, stale, QSet<xcb_window_t>(stale.begin(), stale.end()));
        windowReads_ += static_cast<quint64>(stale.size());
    }
}

bool X11WindowSnapshot::answersWithoutRead(const Entry& entry,
                                           std::chrono::steady_clock::time_point now) const {
    return !needsRead(entry) && entry.unknownEventsBefore == unknownEvents_ &&
           now - entry.readAt < kMaxAge;
}

bool X11WindowSnapshot::answersAsAnnounced() const {
    const auto now = std::chrono::steady_clock::now();
    if (!fullReadAt_ || needsFullRead_ || rootChanged_ || now - *fullReadAt_ >= kMaxAge) {
        return false;
    }
    return std::all_of(order_.cbegin(), order_.cend(), [this, now](xcb_window_t window) {
        const auto found = entries_.constFind(window);
        return found != entries_.constEnd() && answersWithoutRead(found.value(), now);
    });
}

const X11WindowFacts* X11WindowSnapshot::current(xcb_window_t window) const {
    const auto found = entries_.constFind(window);
    if (found == entries_.constEnd() ||
        !answersWithoutRead(found.value(), std::chrono::steady_clock::now())) {
        return nullptr;
    }
    return &found.value().facts;
}

QList<X11WindowFacts> X11WindowSnapshot::windows(X11Connection& x,
                                                 const QList<xcb_window_t>& windows) {
    const auto now = std::chrono::steady_clock::now();
    QList<X11WindowFacts> result(windows.size());
    QList<xcb_window_t> unread;
    QList<qsizetype> unreadAt;
    QSet<xcb_window_t> kept;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const auto found = entries_.constFind(windows[i]);
        if (found != entries_.constEnd() && answersWithoutRead(found.value(), now)) {
            result[i] = found.value().facts;
            continue;
        }
        if (!unread.contains(windows[i])) {
            unread.append(windows[i]);
            // Only a listed window is watched, so only its facts stay true.
            if (found != entries_.constEnd()) {
                kept.insert(windows[i]);
            }
        }
        unreadAt.append(i);
    }
    if (unread.isEmpty()) {
        return result;
    }
    const QList<X11WindowFacts> facts = read(x, unread, kept);
    windowReads_ += static_cast<quint64>(unread.size());
    for (const qsizetype i : std::as_const(unreadAt)) {
        result[i] = facts[unread.indexOf(windows[i])];
    }
    return result;
}

QList<X11WindowFacts> X11WindowSnapshot::read(X11Connection& x, const QList<xcb_window_t>& windows,
                                              const QSet<xcb_window_t>& kept) {
    // The top level of a kept window new to the snapshot or given another
    // parent is looked up first (a walk up the tree, one round trip per
    // level), so that its geometry is read with the window's.
    QList<xcb_window_t> lookUp;
    for (const xcb_window_t window : windows) {
        const auto found = entries_.constFind(window);
        if (kept.contains(window) && (found == entries_.constEnd() || found.value().reparented)) {
            lookUp.append(window);
        }
    }
    const QList<xcb_window_t> found = X11WindowQuery::topLevelAncestors(x.get(), x.root(), lookUp);
    QList<xcb_window_t> topLevels;
    topLevels.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        if (const qsizetype at = lookUp.indexOf(window); at >= 0) {
            topLevels.append(found[at]);
        } else if (kept.contains(window)) {
            topLevels.append(entries_.value(window).topLevel);
        } else {
            topLevels.append(XCB_WINDOW_NONE);
        }
    }
    // With the application's identity, so that the workspace reads its
    // applications from here instead of reading every window again.
    const QList<X11WindowFacts> facts =
        X11WindowQuery::fetch(x.get(), x.root(), x.atoms(), windows, {.application = true},
                              X11WindowQuery::Strategy::pipelined, topLevels);
    const auto now = std::chrono::steady_clock::now();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const xcb_window_t window = windows[i];
        if (!kept.contains(window)) {
            continue;
        }
        forget(window);
        Entry entry;
        entry.facts = facts[i];
        entry.topLevel = topLevels[i];
        entry.unknownEventsBefore = unknownEvents_;
        entry.readAt = now;
        entries_.insert(window, entry);
        if (entry.topLevel != XCB_WINDOW_NONE) {
            clientsOf_.insert(entry.topLevel, window);
        }
    }
    return facts;
}

void X11WindowSnapshot::forget(xcb_window_t window) {
    const auto found = entries_.constFind(window);
    if (found == entries_.constEnd()) {
        return;
    }
    clientsOf_.remove(found.value().topLevel, window);
    entries_.erase(found);
}

void X11WindowSnapshot::clear() {
    listsStates_ = PendingStates{};
    order_.clear();
    entries_.clear();
    clientsOf_.clear();
    currentDesktop_.reset();
    fullReadAt_.reset();
}

void X11WindowSnapshot::watch(X11Connection& x, const QList<xcb_window_t>& windows, bool all) {
    // Selected before the facts are read: a change after this request sends
    // an event, a change before it is in the facts. Selected again on every
    // full read (no reply to wait for), so a window id the server reused
    // for a new window is watched too.
    QSet<xcb_window_t> listed(windows.begin(), windows.end());
    for (const xcb_window_t window : windows) {
        if (all || !watched_.contains(window)) {
            xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK,
                                         &X11ListChangeFilter::kClientEvents);
        }
    }
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    for (const xcb_window_t window : std::as_const(watched_)) {
        if (!listed.contains(window)) {
            // Unchecked: a window that is gone answers with an error event,
            // dropped like every other.
            xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK, &none);
        }
    }
    watched_ = std::move(listed);
}
