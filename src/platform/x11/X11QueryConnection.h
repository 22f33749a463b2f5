#pragma once

// The connection used for queries from any thread (window list,
// accessibility): separate from the main connection so that replies read on
// worker threads never swallow the main connection's events. One caller at a
// time; nobody selects events on it, and whatever error events unchecked
// requests leave behind are discarded after each use.

#include "platform/x11/X11Connection.h"

#include <memory>
#include <mutex>

class X11QueryConnection {
public:
    explicit X11QueryConnection(std::unique_ptr<X11Connection> connection)
        : connection_(std::move(connection)) {}

    /// Holds the connection for one caller; discards stray events on release.
    class Lease {
    public:
        explicit Lease(X11QueryConnection& owner) : owner_(owner), lock_(owner.mutex_) {}
        ~Lease() { owner_.connection_->discardPendingEvents(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        X11Connection& operator*() const { return *owner_.connection_; }
        X11Connection* operator->() const { return owner_.connection_.get(); }

    private:
        X11QueryConnection& owner_;
        std::lock_guard<std::mutex> lock_;
    };

    Lease lease() { return Lease(*this); }

private:
    std::unique_ptr<X11Connection> connection_;
    std::mutex mutex_;
};
