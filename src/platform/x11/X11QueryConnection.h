#pragma once

// The connection used for queries from any thread (window list,
// accessibility): separate from the main connection so that replies read on
// worker threads never swallow the main connection's events. One caller at a
// time. The window list selects change events on it; every event that
// arrives is absorbed here, counted when it may change the window list (with
// the window it concerns noted), and the errors unchecked requests leave
// behind are dropped.

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11ListChangeFilter.h"

#include <QSet>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>

class X11QueryConnection {
public:
    explicit X11QueryConnection(std::unique_ptr<X11Connection> connection);

    /// Holds the connection for one caller; absorbs events on release.
    class Lease {
    public:
        explicit Lease(X11QueryConnection& owner) : owner_(owner), lock_(owner.mutex_) {}
        ~Lease() { owner_.absorbEvents(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        X11Connection& operator*() const { return *owner_.connection_; }
        X11Connection* operator->() const { return owner_.connection_.get(); }

        /// Absorbs every event received so far and returns how many of all
        /// the events absorbed on this connection may have changed the window
        /// list. After a round trip, an unchanged count means nothing the
        /// list reports changed since the count was last read.
        quint64 windowListChanges() const {
            owner_.absorbEvents();
            return owner_.changes_;
        }

        /// Absorbs every event received so far and hands over (and forgets)
        /// the windows that changes concerned since the last call; `all`
        /// when an event may have changed anything.
        struct Changed {
            QSet<xcb_window_t> windows;
            /// Windows given a new parent (a frame made or dropped).
            QSet<xcb_window_t> reparented;
            bool all = false;
        };
        Changed takeChangedWindows() const {
            owner_.absorbEvents();
            Changed changed{std::move(owner_.changedWindows_), std::move(owner_.reparented_),
                            owner_.changedAll_};
            owner_.changedWindows_.clear();
            owner_.reparented_.clear();
            owner_.changedAll_ = false;
            return changed;
        }

    private:
        X11QueryConnection& owner_;
        std::lock_guard<std::mutex> lock_;
    };

    Lease lease() { return Lease(*this); }

    /// The connection's socket: readable when events wait to be absorbed
    /// (a lease taken and released absorbs them).
    int fileDescriptor() const;

    /// Called, on whichever thread absorbed them, after events that may have
    /// changed the window list; the lease is held meanwhile, so the callback
    /// must not take one. Replaces the previous callback.
    void setChangeCallback(std::function<void()> callback);

private:
    void absorbEvents();

    std::unique_ptr<X11Connection> connection_;
    X11ListChangeFilter filter_;
    quint64 changes_ = 0;
    QSet<xcb_window_t> changedWindows_;
    QSet<xcb_window_t> reparented_;
    bool changedAll_ = false;
    std::function<void()> changeCallback_;
    std::mutex mutex_;
};
