#pragma once

// Looks at the floating (compatibility) backdrop windows' level on a worker,
// on a connection of its own, and hands what it read to the main thread. Each
// look takes several round trips, and a window manager that grabs the server
// for every window of a flood can hold each of them for a long time: the
// main thread never waits for them, nor does anyone who needs the shared
// query connection meanwhile. Requests made while a look runs are merged
// and served by one more look after it.

#include "platform/x11/X11FloatingLevel.h"

#include <QList>

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <mutex>

class OmbrySerialQueue;
class SchedulerPort;
class X11Connection;

class X11FloatingLevelReader {
public:
    struct Request {
        /// The floating windows shown (bottom to top) when asked.
        QList<xcb_window_t> floating;
        /// Root children that mapped or moved since the last look.
        QList<xcb_window_t> touched;
        /// Read the floor whatever moved (the window manager restacked).
        bool force = false;
        /// Whether the floating windows stand at their level is wanted
        /// (after a restack) even if nothing more is read.
        bool verify = false;

        /// This request and other as one: the newest windows, every touched
        /// child, every wish.
        void merge(const Request& other);
    };
    using Handler = std::function<void(const Request&, const X11FloatingLevel::Reading&)>;

    /// handler runs on the main thread (posted through scheduler), never
    /// after this object is gone.
    X11FloatingLevelReader(std::unique_ptr<X11Connection> connection, SchedulerPort& scheduler,
                           Handler handler);
    ~X11FloatingLevelReader();
    X11FloatingLevelReader(const X11FloatingLevelReader&) = delete;
    X11FloatingLevelReader& operator=(const X11FloatingLevelReader&) = delete;

    /// Returns at once; the reading comes through the handler.
    void request(const Request& request);

private:
    void run();

    /// Used on the worker only.
    std::unique_ptr<X11Connection> connection_;
    SchedulerPort& scheduler_;
    Handler handler_;
    /// What the next look is for; whether one runs (under mutex_).
    std::mutex mutex_;
    Request wanted_;
    bool pending_ = false;
    bool reading_ = false;
    /// Alive while this object is: tasks posted by the worker check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    /// Last: stopped (and joined) first.
    std::unique_ptr<OmbrySerialQueue> worker_;
};
