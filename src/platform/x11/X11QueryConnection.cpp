#include "platform/x11/X11QueryConnection.h"

#include <algorithm>
#include <cstdlib>

X11QueryConnection::X11QueryConnection(std::unique_ptr<X11Connection> connection)
    : connection_(std::move(connection)), filter_(connection_->atoms()) {}

int X11QueryConnection::fileDescriptor() const {
    return xcb_get_file_descriptor(connection_->get());
}

void X11QueryConnection::setChangeCallback(std::function<void()> callback) {
    const std::lock_guard<std::mutex> lock(mutex_);
    changeCallback_ = std::move(callback);
}

void X11QueryConnection::absorbEvents() {
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->get())) {
        using Kind = X11ListChangeFilter::Change::Kind;
        const X11ListChangeFilter::Change change = filter_.classify(event);
        if (change.kind != Kind::none) {
            const bool ofListedWindow = snapshot_.absorb(change);
            if (change.kind != Kind::overrideRedirect || ofListedWindow) {
                changed = true;
            }
        }
        std::free(event);
    }
    if (changed && changeCallback_) {
        changeCallback_();
    }
}

X11WindowSnapshot* X11QueryConnection::Lease::caughtUpSnapshot() const {
    X11Connection& x = *owner_.connection_;
    if (x.hasError()) {
        return nullptr;
    }
    X11WindowSnapshot& before = snapshot();
    before.watchRoot(x);
    before.startListsRead();
    before.sendStatesReads(x);
    // The lists' replies are the round trip after which every change made
    // before this call has arrived; the snapshot takes them all before it
    // reads what they made stale.
    const X11WindowSnapshot::Lists lists = X11WindowSnapshot::readLists(x);
    X11WindowSnapshot& current = snapshot();
    if (x.hasError()) {
        return nullptr;
    }
    // No stacking list: no window manager keeps one (or it is malformed),
    // an empty desktop as far as we can tell.
    QList<xcb_window_t> order = lists.stacking.value_or(QList<xcb_window_t>{});
    std::reverse(order.begin(), order.end());
    current.update(x, std::move(order), lists.currentDesktop);
    if (x.hasError()) {
        current.clear();
        return nullptr;
    }
    return &current;
}
