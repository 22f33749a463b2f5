#include "platform/x11/X11QueryConnection.h"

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
    // A window that comes and goes hundreds of times a second must not make
    // the set grow without bound: past this many, everything counts as
    // changed.
    constexpr qsizetype kMaxChangedWindows = 4096;
    const quint64 before = changes_;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->get())) {
        const X11ListChangeFilter::Change change = filter_.classify(event);
        if (change.kind != X11ListChangeFilter::Change::Kind::none) {
            ++changes_;
            if (change.kind == X11ListChangeFilter::Change::Kind::everything ||
                changedWindows_.size() >= kMaxChangedWindows) {
                changedAll_ = true;
            } else {
                changedWindows_.insert(change.window);
                if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY) {
                    reparented_.insert(change.window);
                }
            }
        }
        std::free(event);
    }
    if (changes_ != before && changeCallback_) {
        changeCallback_();
    }
}
