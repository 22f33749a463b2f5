/*
 * Keeps one coordinate conversion and one bounded window history per process behind a single
 * mutex. Setters replace or edit under the lock and getters return copies, so a reader never holds
 * a reference into data another thread is changing.
 */
#include "platform/x11/X11SharedState.h"

namespace {
// Enough to find the most recently active window still mapped.
constexpr qsizetype kHistoryLength = 32;
} // namespace

X11Coordinates X11SharedState::coordinates() const {
    std::lock_guard lock(mutex_);
    return coordinates_;
}

void X11SharedState::setCoordinates(const X11Coordinates& coordinates) {
    std::lock_guard lock(mutex_);
    coordinates_ = coordinates;
}

void X11SharedState::noteActivated(qint32 pid, xcb_window_t window) {
    std::lock_guard lock(mutex_);
    QList<xcb_window_t>& list = history_[pid];
    // Removing first keeps a window listed once: activating A, B, A gives A, B, not A, B, A. Past
    // the limit the oldest entries at the back drop off.
    list.removeAll(window);
    list.prepend(window);
    if (list.size() > kHistoryLength) {
        list.resize(kHistoryLength);
    }
}

QList<xcb_window_t> X11SharedState::activationHistory(qint32 pid) const {
    std::lock_guard lock(mutex_);
    return history_.value(pid);
}

void X11SharedState::forgetProcess(qint32 pid) {
    std::lock_guard lock(mutex_);
    history_.remove(pid);
}
