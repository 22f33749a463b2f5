#pragma once

// The connection used for queries from any thread (window list,
// accessibility): separate from the main connection so that replies read on
// worker threads never swallow the main connection's events. One caller at a
// time. The window list selects change events on it; every event that
// arrives is absorbed here, counted when it may change the window list, and
// the errors unchecked requests leave behind are dropped.

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11ListChangeFilter.h"

#include <QtGlobal>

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

    private:
        X11QueryConnection& owner_;
        std::lock_guard<std::mutex> lock_;
    };

    Lease lease() { return Lease(*this); }

    /// The connection's socket: readable when events wait to be absorbed
    /// (a lease taken and released absorbs them).
    int fileDescriptor() const;

private:
    void absorbEvents();

    std::unique_ptr<X11Connection> connection_;
    X11ListChangeFilter filter_;
    quint64 changes_ = 0;
    std::mutex mutex_;
};
