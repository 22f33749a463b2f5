/*
 * Runs tasks from the Qt event loop. post() queues a call on context_, while delayed and repeating
 * work both go through start(), which gives each task a QTimer and an entry in timers_. A timeout
 * carries just the id, and fire() looks it up, so a cancelled id finds nothing and runs nothing.
 */
#include "platform/QtScheduler.h"

#include <QMetaObject>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Rounds up so a timer is not set shorter than asked: 0.0004 s becomes 1 ms, not 0. Negative,
// infinite and NaN delays become 0, and delays too long for an int are capped at its maximum.
int toMilliseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        return 0;
    }
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                 : static_cast<int>(ms);
}

} // namespace

QtScheduler::QtScheduler() : context_(std::make_unique<QObject>()) {
    clock_.start();
}

QtScheduler::~QtScheduler() {
    for (auto& [id, entry] : timers_) {
        // Deleting a timer also detaches it from its parent context_, so it is not deleted twice.
        delete entry.timer;
    }
}

void QtScheduler::post(std::function<void()> task) {
    // The queued connection defers the task to a later turn of the event loop, even when post() is
    // called on the same thread.
    QMetaObject::invokeMethod(
        context_.get(), [task = std::move(task)]() { task(); }, Qt::QueuedConnection);
}

OmbryTaskId QtScheduler::postDelayed(double delaySeconds, std::function<void()> task) {
    return start(delaySeconds, 0, false, std::move(task));
}

OmbryTaskId QtScheduler::scheduleRepeating(double intervalSeconds, double toleranceSeconds,
                                           std::function<void()> tick) {
    return start(intervalSeconds, toleranceSeconds, true, std::move(tick));
}

OmbryTaskId QtScheduler::start(double intervalSeconds, double toleranceSeconds, bool repeating,
                               std::function<void()> task) {
    const OmbryTaskId id = nextId_++;
    auto* timer = new QTimer(context_.get());
    timer->setSingleShot(!repeating);
    // A tolerance of a few percent of the interval lets Qt coalesce wake-ups;
    // tighter requests keep the precise timer.
    const bool coarse = std::isfinite(toleranceSeconds) && intervalSeconds > 0 &&
                        toleranceSeconds >= 0.05 * intervalSeconds && intervalSeconds >= 0.2;
    // An interval of 1 s with tolerance 0.1 is coarse; 0.1 s is precise whatever its tolerance,
    // and so are postDelayed() timers, which pass 0.
    timer->setTimerType(coarse ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer->setInterval(toMilliseconds(intervalSeconds));
    QObject::connect(timer, &QTimer::timeout, context_.get(), [this, id]() { fire(id); });
    timers_[id] = Entry{timer, repeating, std::move(task)};
    timer->start();
    return id;
}

void QtScheduler::fire(OmbryTaskId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        return;
    }
    if (!it->second.repeating) {
        // One-shot: forget it before running, so cancelling it from inside is
        // a no-op and the task may schedule new work freely.
        std::function<void()> task = std::move(it->second.task);
        it->second.timer->deleteLater();
        timers_.erase(it);
        task();
        return;
    }
    // Copy the tick: it may cancel its own timer while running.
    std::function<void()> tick = it->second.task;
    tick();
}

void QtScheduler::cancel(OmbryTaskId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        return;
    }
    it->second.timer->stop();
    // Deletion is deferred because a tick may cancel its own timer, whose timeout signal is then
    // still being delivered.
    it->second.timer->deleteLater();
    timers_.erase(it);
}

OmbryTime QtScheduler::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}
