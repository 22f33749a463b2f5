/*
 * Reads the floating windows' level on a worker queue, so that callers don't wait for the server's
 * round trips. Requests that arrive before the worker takes the waiting one are merged into it
 * under the mutex. The worker loops until none is left, posting each reading with its request to
 * the scheduler, where the handler runs.
 */
#include "platform/x11/X11FloatingLevelReader.h"

#include "platform/OmbrySerialQueue.h"
#include "platform/SchedulerPort.h"
#include "platform/x11/X11Connection.h"

#include <cstdlib>
#include <unistd.h>

#include <utility>

void X11FloatingLevelReader::Request::merge(const Request& other) {
    // The newest floating list replaces the older one, while touched windows add up: {5, 7} merged
    // with {7, 9} gives {5, 7, 9}.
    floating = other.floating;
    for (const xcb_window_t window : other.touched) {
        if (!touched.contains(window)) {
            touched.append(window);
        }
    }
    force = force || other.force;
    verify = verify || other.verify;
}

X11FloatingLevelReader::X11FloatingLevelReader(std::unique_ptr<X11Connection> connection,
                                               SchedulerPort& scheduler, Handler handler)
    : connection_(std::move(connection)), scheduler_(scheduler), handler_(std::move(handler)),
      worker_(std::make_unique<OmbrySerialQueue>(QStringLiteral("com.ulvenor.ombry.floating"))) {}

X11FloatingLevelReader::~X11FloatingLevelReader() {
    worker_.reset();
}

void X11FloatingLevelReader::request(const Request& request) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (pending_) {
            wanted_.merge(request);
        } else {
            wanted_ = request;
            pending_ = true;
        }
        // The run already queued or looping will take this request.
        if (reading_) {
            return;
        }
        reading_ = true;
    }
    worker_->async([this] { run(); });
}

void X11FloatingLevelReader::run() {
    for (;;) {
        Request request;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!pending_) {
                // Cleared under the lock that found nothing pending, so a later request queues a
                // new run instead of being stranded.
                reading_ = false;
                return;
            }
            request = std::exchange(wanted_, Request{});
            pending_ = false;
        }
        X11FloatingLevel::Reading reading;
        // After a connection failure the handler still gets an answer, with an empty bottomToTop.
        if (!connection_->hasError()) {
            X11Connection& x = *connection_;
            reading = X11FloatingLevel::read(x.get(), x.root(), x.atoms(), ::getpid(),
                                             request.floating, request.touched, request.force);
            // Nothing is selected here; what comes is the errors of requests
            // about windows that went meanwhile.
            while (xcb_generic_event_t* event = xcb_poll_for_event(x.get())) {
                std::free(event);
            }
        }
        std::weak_ptr<int> alive = alive_;
        scheduler_.post([this, alive, request = std::move(request), reading = std::move(reading)] {
            if (alive.lock()) {
                handler_(request, reading);
            }
        });
    }
}
