#pragma once

// The window list port: the window server's list of windows, front to back.

#include "platform/OmbryWindowListRow.h"

#include <QFlags>
#include <QList>

#include <functional>
#include <optional>

class WindowListPort {
public:
    enum class Option {
        /// Only windows that are on screen now (mapped, not minimised, on the
        /// current workspace).
        onScreenOnly = 1,
        /// Leave out the desktop and its icons.
        excludeDesktopElements = 16,
        /// The changes the backend was told of so far are enough: one that
        /// keeps a snapshot current from the window system's events answers
        /// from it without asking the server, so a change whose event is
        /// still on its way shows only in a later call. For callers that
        /// ask again shortly anyway (a timer's tick).
        announcedChangesOnly = 32,
    };
    Q_DECLARE_FLAGS(Options, Option)

    virtual ~WindowListPort() = default;

    /// One fresh query of the window list: rows front to back (the topmost
    /// window first), as the window server orders them, never re-sorted.
    /// Nothing when the query itself fails (no connection, server error).
    /// Thread-safe. Every call reflects every change the window server made
    /// before it (unless announcedChangesOnly says otherwise); a backend may
    /// answer from a snapshot it keeps current.
    virtual std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const = 0;

    /// Asks to be told when the window system may have changed: handler runs
    /// on the main thread, never inside this call or inside the event
    /// delivery, some time after any change that copyWindowList could
    /// report (a window opened, closed, moved, resized, restacked, retitled,
    /// shown or hidden, another workspace shown) or that the accessibility
    /// port could (the focused window, the trust). Changes close together
    /// may share one call. Replaces the previous handler; an empty one ends
    /// the notifications. Returns false when this backend cannot tell, and
    /// then callers must keep asking.
    virtual bool setChangeHandler(std::function<void()> handler) {
        static_cast<void>(handler);
        return false;
    }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowListPort::Options)
