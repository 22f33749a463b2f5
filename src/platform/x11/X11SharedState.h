#pragma once

// State of the X11 backend that worker threads read while the main thread
// updates it: the coordinate conversion (from the current primary monitor)
// and each process's window activation history.

#include "platform/x11/X11Coordinates.h"

#include <QHash>
#include <QList>

#include <xcb/xcb.h>

#include <mutex>

class X11SharedState {
public:
    X11Coordinates coordinates() const;
    void setCoordinates(const X11Coordinates& coordinates);

    /// Records that window (owned by pid) became the active window.
    void noteActivated(qint32 pid, xcb_window_t window);
    /// Windows of pid, most recently active first.
    QList<xcb_window_t> activationHistory(qint32 pid) const;
    /// Forgets processes that are gone.
    void forgetProcess(qint32 pid);

private:
    mutable std::mutex mutex_;
    X11Coordinates coordinates_;
    QHash<qint32, QList<xcb_window_t>> history_;
};
