/*
 * Turns one key combination, grabbed on the root window, into calls of a callback. Grabbing and
 * installing the callback are independent and may come in either order; a press is passed on only
 * while both are in place. Events arrive through the connection's event handlers, are narrowed by
 * key code, modifiers and the repeat filter, and end as a task posted to the scheduler.
 */
#include "platform/x11/X11HotKey.h"

#include "platform/SchedulerPort.h"
#include "platform/x11/X11Connection.h"

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <vector>

namespace {
constexpr xcb_keysym_t kKeysymF = 0x0066; // XK_f
constexpr uint16_t kCombination = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
} // namespace

X11HotKey::X11HotKey(X11Connection& connection, SchedulerPort& scheduler)
    : connection_(connection), scheduler_(scheduler) {}

// The event handler captures this, so it must be gone before the object is.
X11HotKey::~X11HotKey() {
    removePressHandler();
    unregisterHotKey();
}

QList<uint16_t> X11HotKey::grabMasks() {
    return {kCombination, uint16_t(kCombination | XCB_MOD_MASK_LOCK),
            uint16_t(kCombination | XCB_MOD_MASK_2),
            uint16_t(kCombination | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)};
}

int X11HotKey::registerHotKey() {
    if (registered_) {
        return 0;
    }
    xcb_connection_t* c = connection_.get();
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = symbols ? xcb_key_symbols_get_keycode(symbols, kKeysymF) : nullptr;
    keycode_ = (codes != nullptr) ? codes[0] : 0;
    std::free(codes);
    if (symbols != nullptr) {
        xcb_key_symbols_free(symbols);
    }
    if (keycode_ == 0) {
        return kNoKeyCode;
    }
    // All grabs are sent before the first is checked, so the waiting is not repeated for each
    // mask.
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t mask : grabMasks()) {
        cookies.push_back(xcb_grab_key_checked(c, 1, connection_.root(), mask, keycode_,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    int status = 0;
    // Every cookie is checked even after a failure, but the first error code becomes the status.
    for (const xcb_void_cookie_t& cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            if (status == 0) {
                status = error->error_code;
            }
            std::free(error);
        }
    }
    if (status != 0) {
        // Release whatever part of the set was granted.
        for (uint16_t mask : grabMasks()) {
            xcb_ungrab_key(c, keycode_, connection_.root(), mask);
        }
        connection_.flush();
        return status;
    }
    registered_ = true;
    return 0;
}

int X11HotKey::installPressHandler(std::function<void()> onPress) {
    // A later call only swaps the callback; the connection keeps a single handler.
    onPress_ = std::move(onPress);
    if (handlerKey_ == 0) {
        handlerKey_ = connection_.addEventHandler(
            [this](const xcb_generic_event_t* event) { handleEvent(event); });
    }
    return 0;
}

void X11HotKey::unregisterHotKey() {
    if (!registered_) {
        return;
    }
    for (uint16_t mask : grabMasks()) {
        xcb_ungrab_key(connection_.get(), keycode_, connection_.root(), mask);
    }
    connection_.flush();
    registered_ = false;
}

void X11HotKey::removePressHandler() {
    if (handlerKey_ != 0) {
        connection_.removeEventHandler(handlerKey_);
        handlerKey_ = 0;
    }
    onPress_ = nullptr;
}

void X11HotKey::handleEvent(const xcb_generic_event_t* event) {
    // The top bit only marks events sent by another client with SendEvent.
    const int type = event->response_type & 0x7f;
    if ((type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) || !registered_ || !onPress_) {
        return;
    }
    // Press and release share one layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->detail != keycode_) {
        return;
    }
    // Handled before the modifiers are compared, since they may be let go before the key itself.
    if (type == XCB_KEY_RELEASE) {
        repeats_.release(key->time);
        return;
    }
    // Lock bits drop out, Shift stays: 76 with Num Lock (16) arrives as 92 and still matches, with
    // Shift (1) it gives 77 and does not.
    const uint16_t relevant =
        key->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT);
    if (relevant != kCombination || !repeats_.press(key->time)) {
        return;
    }
    // The task holds its own copy, so replacing or removing onPress_ does not affect a press
    // already posted.
    std::function<void()> handler = onPress_;
    scheduler_.post([handler]() { handler(); });
}
