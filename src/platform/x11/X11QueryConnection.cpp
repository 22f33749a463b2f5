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
