#pragma once

// One connection to the X server: the screen, the root window, the interned
// atoms and — for the main connection — the event pump on the Qt event loop
// that hands every event to the registered handlers and notices a lost
// display.

#include "platform/x11/X11Atoms.h"

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QSocketNotifier;

class X11Connection {
public:
    /// The most events handed out in one turn of the event loop.
    static constexpr int kMaxEventsPerTurn = 256;

    using EventHandler = std::function<void(const xcb_generic_event_t* event)>;

    /// Opens a connection to display (empty: $DISPLAY). Nothing, with the
    /// reason in error, when the server cannot be reached.
    static std::unique_ptr<X11Connection> open(const QByteArray& display, QString* error);

    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_->root; }
    int screenNumber() const { return screenNumber_; }
    const X11Atoms& atoms() const { return atoms_; }

    /// Whether the connection has failed (server gone, protocol error).
    bool hasError() const;

    /// Main connection only: reads events whenever the socket has data and
    /// before the event loop sleeps, and calls every handler for each one.
    /// onLost runs once, on the main thread, when the connection fails.
    void startEventPump(std::function<void()> onLost);

    /// Registers a handler for every event; returns its key for removal.
    int addEventHandler(EventHandler handler);
    /// Registers a handler called after every turn that read the socket or
    /// handed out events (where replies that arrived meanwhile are taken
    /// without waiting); removed with removeEventHandler.
    int addTurnHandler(std::function<void()> handler);
    void removeEventHandler(int key);

    /// Reads and dispatches every queued event now.
    void dispatchPendingEvents();

    /// Waits up to timeoutMs for an event that satisfies matches, reading
    /// the socket meanwhile. Events read while waiting are not lost: they are
    /// handed to the handlers later, from the event loop (never inside this
    /// call). Returns whether a matching event came.
    bool waitForEvent(const std::function<bool(const xcb_generic_event_t*)>& matches,
                      int timeoutMs);

    /// Writes the requests made so far. With the event pump running, only
    /// while the socket takes them without waiting: a server that stops
    /// reading us (another client's grab, held for every window of a flood)
    /// never holds the main thread here; they are written as soon as it
    /// takes them. Replies waited for are flushed by the library itself.
    void flush() const;
    /// For event handlers: the requests made so far are written once this
    /// turn of the event loop is over, and only while the socket takes them
    /// without waiting (else as soon as it does). A server that stops
    /// reading us (another client's grab) never holds the main thread here.
    /// Without the event pump, at the end of the next dispatch.
    void flushSoon();

private:
    X11Connection(xcb_connection_t* connection, xcb_screen_t* screen, int screenNumber);
    void checkLost();
    /// Hands out queued events (reading the socket when readSocket), at most
    /// kMaxEventsPerTurn; more wait for the next turn of the event loop.
    void dispatchEvents(bool readSocket);
    /// Writes what flushSoon asked for if the socket is writable now.
    void flushIfWritable() const;

    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    X11Atoms atoms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
    mutable bool flushWanted_ = false;
    std::unique_ptr<QObject> pumpContext_;
    void dispatchOne(xcb_generic_event_t* event);

    std::map<int, EventHandler> handlers_;
    std::map<int, std::function<void()>> turnHandlers_;
    /// Events read by waitForEvent, delivered first by the next dispatch.
    std::vector<xcb_generic_event_t*> deferred_;
    int nextHandlerKey_ = 1;
    std::function<void()> onLost_;
    bool lostReported_ = false;
};
