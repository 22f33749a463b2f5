#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

X11WindowList::X11WindowList(X11QueryConnection& connection, const X11SharedState& state)
    : connection_(connection), state_(state) {}

quint64 X11WindowList::fullQueryCount() const {
    auto x = connection_.lease();
    return fullQueries_;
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
    const quint64 changes = x.windowListChanges();
    if (x->hasError()) {
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    if (snapshot_ && snapshot_->changes == changes && now - snapshot_->takenAt < kSnapshotMaxAge) {
        return rows(*snapshot_, x->atoms(), options);
    }

    Snapshot snapshot;
    snapshot.currentDesktop = lists.currentDesktop;
    snapshot.changes = changes;
    snapshot.takenAt = now;
    // No stacking list: no window manager keeps one (or it is malformed),
    // an empty desktop as far as we can tell.
    if (lists.stacking) {
        std::reverse(lists.stacking->begin(), lists.stacking->end());
        watch(*x, *lists.stacking);
        snapshot.facts = X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *lists.stacking, {},
                                               X11WindowQuery::Strategy::pipelined);
        ++fullQueries_;
    } else {
        watch(*x, {});
    }
    if (x->hasError()) {
        snapshot_.reset();
        return std::nullopt;
    }
    snapshot_ = std::move(snapshot);
    return rows(*snapshot_, x->atoms(), options);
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
        snapshot.facts =
            X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *lists.stacking, {}, strategy);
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

void X11WindowList::watch(X11Connection& x, const QList<xcb_window_t>& windows) const {
    // Selected before the facts are read: a change after this request sends
    // an event, a change before it is in the facts. Selected again on every
    // full read (no reply to wait for), so a window id the server reused
    // for a new window is watched too.
    QSet<xcb_window_t> listed(windows.begin(), windows.end());
    for (xcb_window_t window : windows) {
        xcb_change_window_attributes(x.get(), window, XCB_CW_EVENT_MASK,
                                     &X11ListChangeFilter::kClientEvents);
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
    result.reserve(snapshot.facts.size());
    for (const X11WindowFacts& f : snapshot.facts) {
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
