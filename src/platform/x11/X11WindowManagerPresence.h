#pragma once

// Whether a window manager runs, that is whether some client redirects the
// root window's structure requests. No event announces it, so the answer
// is asked for, but never waited on: each question sends a fresh request
// and answers with the newest reply that has arrived, which is at most one
// question old. Only the very first question, when nothing has arrived yet,
// waits (the factory asks once when it is made, so that one is answered
// before anyone needs it). A stale answer costs little: whoever restacks on
// it checks the real stacking order shortly after.

#include <xcb/xcb.h>

#include <optional>

class X11WindowManagerPresence {
public:
    X11WindowManagerPresence(xcb_connection_t* connection, xcb_window_t root);
    ~X11WindowManagerPresence();
    X11WindowManagerPresence(const X11WindowManagerPresence&) = delete;
    X11WindowManagerPresence& operator=(const X11WindowManagerPresence&) = delete;

    /// Sends the request whose reply a later running() reads.
    void ask();
    /// The newest answer, asking again for the next call; true when the
    /// server cannot tell (the window manager is then left to answer).
    bool running();

private:
    /// Takes the pending reply if it has arrived (or, with wait, when it
    /// does).
    void collect(bool wait);

    xcb_connection_t* c_;
    xcb_window_t root_;
    std::optional<xcb_get_window_attributes_cookie_t> pending_;
    std::optional<bool> known_;
};
