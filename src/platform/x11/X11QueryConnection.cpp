#include "platform/x11/X11QueryConnection.h"

#include <cstdlib>

X11QueryConnection::X11QueryConnection(std::unique_ptr<X11Connection> connection)
    : connection_(std::move(connection)), filter_(connection_->atoms()) {}

int X11QueryConnection::fileDescriptor() const {
    return xcb_get_file_descriptor(connection_->get());
}

void X11QueryConnection::absorbEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->get())) {
        if (filter_.isChange(event)) {
            ++changes_;
        }
        std::free(event);
    }
}
