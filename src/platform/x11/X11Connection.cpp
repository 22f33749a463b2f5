/*
 * Opens an X display, then carries its events from the socket to registered handlers on Qt's event
 * loop and writes requests out without blocking that loop. Once the pump is started, socket
 * notifiers and the dispatcher's sleep signal lead into dispatchEvents(), which serves deferred
 * events first, then a bounded batch from xcb, then the turn handlers, and ends with a flush
 * attempt and a check for a lost connection. waitForEvent() reads ahead of that path and parks
 * what it reads in the deferred list. Events belong to this class and are freed after dispatch or
 * on destruction.
 */
#include "platform/x11/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <poll.h>
#include <vector>

std::unique_ptr<X11Connection> X11Connection::open(const QByteArray& display, QString* error) {
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        if (error != nullptr) {
            // The name serves the message only: with an empty display xcb_connect was given null
            // and read DISPLAY itself.
            const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
            const int code = connection ? xcb_connection_has_error(connection) : 0;
            *error = name.isEmpty() ? QStringLiteral("No X display is set (DISPLAY is empty).")
                                    : QStringLiteral("Cannot open the X display \"%1\" (error %2).")
                                          .arg(QString::fromLocal8Bit(name))
                                          .arg(code);
        }
        // xcb hands back a connection object even when connecting failed, and it still has to be
        // released.
        if (connection != nullptr) {
            xcb_disconnect(connection);
        }
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen the display name chose: for ":0.1" screenNumber is 1, so one step is
    // taken. Running out of roots leaves rem at 0, which is refused below.
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    if (it.rem == 0 || it.data == nullptr) {
        if (error != nullptr) {
            *error = QStringLiteral("The X display has no screen %1.").arg(screenNumber);
        }
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(connection, it.data, screenNumber));
}

X11Connection::X11Connection(xcb_connection_t* connection, xcb_screen_t* screen, int screenNumber)
    : connection_(connection), screen_(screen), screenNumber_(screenNumber) {
    atoms_.intern(connection_);
}

X11Connection::~X11Connection() {
    for (xcb_generic_event_t* event : deferred_) {
        std::free(event);
    }
    // What was made before going (the root's event mask restored, …) is
    // written, waiting if need be.
    xcb_flush(connection_);
    // The notifiers go before xcb_disconnect closes the descriptor they watch. Dropping the
    // context also cancels queued timers and connections whose lambdas hold this.
    writeNotifier_.reset();
    notifier_.reset();
    pumpContext_.reset();
    xcb_disconnect(connection_);
}

bool X11Connection::hasError() const {
    return xcb_connection_has_error(connection_) != 0;
}

void X11Connection::startEventPump(std::function<void()> onLost) {
    onLost_ = std::move(onLost);
    pumpContext_ = std::make_unique<QObject>();
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, pumpContext_.get(),
                     [this]() { dispatchPendingEvents(); });
    writeNotifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                       QSocketNotifier::Write);
    // A socket is writable nearly all the time, so an enabled notifier would fire continuously;
    // flushIfWritable() turns it on only while output waits.
    writeNotifier_->setEnabled(false);
    QObject::connect(writeNotifier_.get(), &QSocketNotifier::activated, pumpContext_.get(),
                     [this]() { flushIfWritable(); });
    // Replies read on the main thread may pull events into xcb's queue
    // without the socket becoming readable again: drain that queue (without
    // touching the socket) before the event loop sleeps.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, pumpContext_.get(),
                         [this]() { dispatchEvents(false); });
    }
    // Events read before the notifiers existed, such as those waitForEvent() deferred, would not
    // wake the loop by themselves.
    dispatchPendingEvents();
}

int X11Connection::addEventHandler(EventHandler handler) {
    // Both kinds of handler draw keys from one counter, so a key names one handler at most and
    // removeEventHandler() can erase it from both maps.
    const int key = nextHandlerKey_++;
    handlers_[key] = std::move(handler);
    return key;
}

int X11Connection::addTurnHandler(std::function<void()> handler) {
    const int key = nextHandlerKey_++;
    turnHandlers_[key] = std::move(handler);
    return key;
}

void X11Connection::removeEventHandler(int key) {
    handlers_.erase(key);
    turnHandlers_.erase(key);
}

void X11Connection::dispatchPendingEvents() {
    dispatchEvents(true);
}

void X11Connection::dispatchEvents(bool readSocket) {
    // What waitForEvent read comes first, in order.
    std::vector<xcb_generic_event_t*> deferred;
    // Swapped out first, so a handler that calls waitForEvent() appends to a fresh list instead of
    // the one being walked.
    deferred.swap(deferred_);
    for (xcb_generic_event_t* event : deferred) {
        dispatchOne(event);
    }
    // A client flooding the server with changes must not hold the main
    // thread: after one batch the rest waits for the next turn of the loop.
    for (int handled = 0;; ++handled) {
        // Deferred events don't count towards this limit. The follow-up turn reads the socket even
        // if this one was limited to the queue.
        if (handled == kMaxEventsPerTurn) {
            if (pumpContext_) {
                QTimer::singleShot(0, pumpContext_.get(), [this]() { dispatchEvents(true); });
            }
            break;
        }
        xcb_generic_event_t* event =
            readSocket ? xcb_poll_for_event(connection_) : xcb_poll_for_queued_event(connection_);
        if (event == nullptr) {
            break;
        }
        dispatchOne(event);
    }
    // Turn handlers run once per turn, after its events and even if there were none. One added
    // meanwhile waits for the next turn, and one removed meanwhile is skipped.
    std::vector<int> keys;
    keys.reserve(turnHandlers_.size());
    for (const auto& [key, handler] : turnHandlers_) {
        keys.push_back(key);
    }
    for (int key : keys) {
        if (auto it = turnHandlers_.find(key); it != turnHandlers_.end()) {
            const std::function<void()> handler = it->second;
            handler();
        }
    }
    flushIfWritable();
    checkLost();
}

// Only marks the output as wanted; it is written at the end of the next dispatch turn, sparing a
// system call per request.
void X11Connection::flushSoon() {
    flushWanted_ = true;
}

void X11Connection::flush() const {
    // Without a pump nothing would retry later, so this flush may block until everything is
    // written.
    if (!pumpContext_) {
        xcb_flush(connection_);
        return;
    }
    flushWanted_ = true;
    flushIfWritable();
}

void X11Connection::flushIfWritable() const {
    if (!flushWanted_) {
        return;
    }
    // The library's buffer holds at most a few kilobytes, and a stream
    // socket reports itself writable only with most of its buffer free:
    // once it does, the whole buffer goes out without waiting.
    pollfd p{xcb_get_file_descriptor(connection_), POLLOUT, 0};
    const bool writable = ::poll(&p, 1, 0) > 0 && (p.revents & POLLOUT) != 0;
    // On a socket error the flush goes ahead too: waiting for writability would be pointless, and
    // the pending mark is cleared.
    if (writable || (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        flushWanted_ = false;
        xcb_flush(connection_);
    }
    if (writeNotifier_) {
        writeNotifier_->setEnabled(flushWanted_);
    }
}

// Takes ownership of event and frees it after the last handler, so a handler must copy whatever it
// wants to keep.
void X11Connection::dispatchOne(xcb_generic_event_t* event) {
    // Handlers may add or remove handlers: walk a snapshot of the keys.
    std::vector<int> keys;
    keys.reserve(handlers_.size());
    for (const auto& [key, handler] : handlers_) {
        keys.push_back(key);
    }
    for (int key : keys) {
        auto it = handlers_.find(key);
        if (it != handlers_.end()) {
            // A copy: the handler may remove itself while it runs.
            const EventHandler handler = it->second;
            handler(event);
        }
    }
    std::free(event);
}

// Tests only events read during this call, not those deferred earlier. Nothing is flushed here, so
// a request whose effect is awaited must have been flushed before.
bool X11Connection::waitForEvent(const std::function<bool(const xcb_generic_event_t*)>& matches,
                                 int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    bool found = false;
    while (!found && !hasError()) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (event == nullptr) {
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0) {
                break;
            }
            // Sleeps for the remaining time only: with a timeout of 200 ms and 150 elapsed, 50 at
            // most. The result is ignored because the loop polls xcb and recomputes the time
            // anyway.
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left));
            continue;
        }
        found = matches(event);
        // The matching event is deferred as well, so handlers still receive it, in its original
        // order.
        deferred_.push_back(event);
    }
    if (!deferred_.empty() && pumpContext_) {
        // These events have already left the socket, so the read notifier won't announce them.
        QTimer::singleShot(0, pumpContext_.get(), [this]() { dispatchEvents(false); });
    }
    return found;
}

void X11Connection::checkLost() {
    if (lostReported_ || !hasError()) {
        return;
    }
    // Latched, so the loss is reported once however many turns still run.
    lostReported_ = true;
    if (notifier_) {
        // A closed socket stays readable and would keep waking the loop.
        notifier_->setEnabled(false);
    }
    if (onLost_) {
        // Report outside the event delivery that noticed it.
        QTimer::singleShot(0, pumpContext_.get(), [callback = onLost_]() { callback(); });
    }
}
