#pragma once

// The connection used for queries from any thread (window list,
// accessibility): separate from the main connection so that replies read on
// worker threads never swallow the main connection's events. One caller at a
// time. The window snapshot selects change events on it; every event that
// arrives is absorbed here, in order: handed to the snapshot (and announced)
// when it may change what the window list reports, dropped otherwise (with
// the errors unchecked requests leave behind).

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11ListChangeFilter.h"
#include "platform/x11/X11WindowSnapshot.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class X11QueryConnection {
public:
    explicit X11QueryConnection(std::unique_ptr<X11Connection> connection);

    /// Holds the connection for one caller; absorbs events on release.
    class Lease {
    public:
        explicit Lease(X11QueryConnection& owner)
            : owner_(owner), lock_((++owner.waiting_, owner.mutex_)) {
            --owner_.waiting_;
        }
        ~Lease() { owner_.absorbEvents(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        X11Connection& operator*() const { return *owner_.connection_; }
        X11Connection* operator->() const { return owner_.connection_.get(); }

        /// The snapshot of the listed windows, brought up to date with
        /// every event received so far: the one way any caller reaches it.
        X11WindowSnapshot& snapshot() const {
            owner_.absorbEvents();
            return owner_.snapshot_;
        }

        /// The snapshot brought up to the window manager's lists, read now:
        /// what every caller of the listed windows' facts asks first.
        /// Nothing when the connection failed (the snapshot is then
        /// forgotten).
        X11WindowSnapshot* caughtUpSnapshot() const;

    private:
        X11QueryConnection& owner_;
        std::lock_guard<std::mutex> lock_;
    };

    Lease lease() { return Lease(*this); }

    /// How many callers wait for a lease now: a worker that reads round
    /// after round gives way to them before its next round (a mutex alone
    /// lets it take the connection back at once, again and again).
    int waitingCallers() const { return waiting_.load(); }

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
    X11WindowSnapshot snapshot_;
    std::function<void()> changeCallback_;
    std::mutex mutex_;
    std::atomic<int> waiting_{0};
};
