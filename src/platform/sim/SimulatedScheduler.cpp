/*
 * Runs tasks from two stores under one mutex: a queue of posted tasks and a map of timed entries
 * sorted by due time. advance() empties the queue, then takes due entries one by one through
 * takeDue(), which moves the clock, and empties the queue again after each. Tasks run with the
 * mutex released, so they may post, schedule or cancel.
 */
#include "platform/sim/SimulatedScheduler.h"

#include <cmath>
#include <utility>

namespace {
// Turns NaN, infinities and negative values into 0, so no due time lies before the current time
// and the map's ordering never meets a NaN.
double sanitizedDelay(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}
} // namespace

void SimulatedScheduler::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        postedTasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

OmbryTaskId SimulatedScheduler::postDelayed(double delaySeconds, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    const OmbryTaskId id = nextId_++;
    // The sequence number also keeps keys unique; without it, a second task due at the same time
    // would overwrite the first.
    scheduled_[{now_ + sanitizedDelay(delaySeconds), sequence_++}] =
        Entry{id, 0, 0, std::move(task)};
    return id;
}

OmbryTaskId SimulatedScheduler::scheduleRepeating(double intervalSeconds, double toleranceSeconds,
                                                  std::function<void()> tick) {
    std::lock_guard lock(mutex_);
    const OmbryTaskId id = nextId_++;
    // A zero interval would never let time move on; a microsecond is the floor.
    const double interval = std::max(sanitizedDelay(intervalSeconds), 1e-6);
    scheduled_[{now_ + interval, sequence_++}] =
        Entry{id, interval, sanitizedDelay(toleranceSeconds), std::move(tick)};
    return id;
}

void SimulatedScheduler::cancel(OmbryTaskId id) {
    if (id == 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    // The map is sorted by time, so finding an id takes a scan. A repeating timer keeps its id
    // when re-armed, so one cancel stops it.
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
        if (it->second.id == id) {
            scheduled_.erase(it);
            return;
        }
    }
}

OmbryTime SimulatedScheduler::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool SimulatedScheduler::runOnePosted() {
    std::function<void()> task;
    {
        std::lock_guard lock(mutex_);
        if (postedTasks_.empty()) {
            return false;
        }
        // Moved out under the lock and run after it: the mutex is not recursive, so a task that
        // posts would otherwise deadlock.
        task = std::move(postedTasks_.front());
        postedTasks_.pop_front();
    }
    if (task) {
        task();
    }
    return true;
}

int SimulatedScheduler::runPending() {
    int count = 0;
    while (runOnePosted()) {
        ++count;
    }
    return count;
}

bool SimulatedScheduler::takeDue(OmbryTime limit, Key& key, Entry& entry) {
    std::lock_guard lock(mutex_);
    if (scheduled_.empty() || scheduled_.begin()->first.first > limit) {
        return false;
    }
    auto it = scheduled_.begin();
    key = it->first;
    entry = std::move(it->second);
    scheduled_.erase(it);
    // The maximum keeps the clock from going back if a task has itself advanced time past this
    // entry.
    now_ = std::max(now_, key.first);
    if (entry.interval > 0) {
        // Re-arm before running so the tick may cancel its own timer.
        Entry next{entry.id, entry.interval, entry.tolerance, entry.task};
        // The next tick counts from the due time, so ticks don't drift: an interval of 0.5 from
        // time 0 ticks at 0.5 and 1.0 during advance(1.2).
        scheduled_[{key.first + entry.interval, sequence_++}] = std::move(next);
    }
    return true;
}

void SimulatedScheduler::advance(double seconds) {
    OmbryTime target;
    {
        std::lock_guard lock(mutex_);
        target = now_ + sanitizedDelay(seconds);
    }
    runPending();
    Key key;
    Entry entry;
    while (takeDue(target, key, entry)) {
        if (entry.task) {
            entry.task();
        }
        runPending();
    }
    {
        std::lock_guard lock(mutex_);
        now_ = std::max(now_, target);
    }
    runPending();
}

bool SimulatedScheduler::runUntil(const std::function<bool()>& predicate,
                                  std::chrono::milliseconds realTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    for (;;) {
        runPending();
        if (predicate()) {
            return true;
        }
        std::unique_lock lock(mutex_);
        // False means the deadline passed with the queue still empty; one last pump and check then
        // decide the result.
        if (!posted_.wait_until(lock, deadline, [this] { return !postedTasks_.empty(); })) {
            lock.unlock();
            runPending();
            return predicate();
        }
    }
}

int SimulatedScheduler::pendingPostCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(postedTasks_.size());
}

int SimulatedScheduler::scheduledCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(scheduled_.size());
}

QList<SimulatedScheduler::TimerInfo> SimulatedScheduler::repeatingTimers() const {
    std::lock_guard lock(mutex_);
    QList<TimerInfo> timers;
    for (const auto& [key, entry] : scheduled_) {
        if (entry.interval > 0) {
            timers.append({entry.id, entry.interval, entry.tolerance});
        }
    }
    return timers;
}
