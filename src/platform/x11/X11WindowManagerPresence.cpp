/*
 * Keeps at most one window attributes request in flight on the root window and remembers the last
 * answer read from it. A question collects the reply to the request sent by the question before,
 * then sends the next one.
 */
#include "platform/x11/X11WindowManagerPresence.h"

#include <xcb/xcbext.h>

#include <cstdlib>

X11WindowManagerPresence::X11WindowManagerPresence(xcb_connection_t* connection, xcb_window_t root)
    : c_(connection), root_(root) {}

X11WindowManagerPresence::~X11WindowManagerPresence() {
    if (pending_) {
        xcb_discard_reply(c_, pending_->sequence);
    }
}

void X11WindowManagerPresence::ask() {
    if (!pending_) {
        pending_ = xcb_get_window_attributes(c_, root_);
        xcb_flush(c_);
    }
}

void X11WindowManagerPresence::collect(bool wait) {
    if (!pending_) {
        return;
    }
    xcb_get_window_attributes_reply_t* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (wait) {
        reply = xcb_get_window_attributes_reply(c_, *pending_, &error);
    } else {
        void* raw = nullptr;
        // Zero means no reply yet, and pending_ stays set for a later call. An error counts as
        // arrived and leaves known_ as it was.
        if (xcb_poll_for_reply(c_, pending_->sequence, &raw, &error) == 0) {
            return; // not here yet
        }
        reply = static_cast<xcb_get_window_attributes_reply_t*>(raw);
    }
    pending_.reset();
    if (reply != nullptr) {
        known_ = (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    }
    std::free(reply);
    std::free(error);
}

bool X11WindowManagerPresence::running() {
    if (!known_) {
        ask();
    }
    // Blocks only while no answer is known; later calls merely poll.
    collect(!known_);
    const bool answer = known_.value_or(true);
    ask();
    return answer;
}
