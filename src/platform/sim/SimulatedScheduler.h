#pragma once

// The scheduler in virtual time. The test's thread is the main thread: posted
// tasks, delayed tasks and timers run only while the test pumps (advance(),
// runPending(), runUntil()). Tasks posted from other threads (serial queues)
// are queued safely and delivered at the next pump.

#include "platform/SchedulerPort.h"

#include <QList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

class SimulatedScheduler final : public SchedulerPort {
public:
    void post(std::function<void()> task) override;
    OmbryTaskId postDelayed(double delaySeconds, std::function<void()> task) override;
    OmbryTaskId scheduleRepeating(double intervalSeconds, double toleranceSeconds,
                                  std::function<void()> tick) override;
    void cancel(OmbryTaskId id) override;
    OmbryTime now() const override;

    /// Moves virtual time forward by seconds, running every posted task and
    /// every delayed task and timer tick that falls due on the way, in time
    /// order (ties in scheduling order), with the clock set to each one's due
    /// time while it runs. Posted tasks run before the next due timer.
    void advance(double seconds);

    /// Runs posted tasks (including those they post) until none is left;
    /// virtual time stands still. Returns how many ran.
    int runPending();

    /// Pumps posted tasks, waiting in real time for tasks from other threads,
    /// until predicate holds or realTimeout passes. Virtual time stands
    /// still. Returns whether predicate held.
    bool runUntil(const std::function<bool()>& predicate,
                  std::chrono::milliseconds realTimeout = std::chrono::seconds(10));

    /// Posted tasks not yet run.
    int pendingPostCount() const;
    /// Delayed tasks and repeating timers still scheduled.
    int scheduledCount() const;
    /// The repeating timers still scheduled, with their interval and
    /// tolerance, for tests that check how a caller set up its timers.
    struct TimerInfo {
        OmbryTaskId id;
        double interval;
        double tolerance;
    };
    QList<TimerInfo> repeatingTimers() const;

private:
    struct Entry {
        OmbryTaskId id = 0;
        double interval = 0; // 0 for one-shot tasks
        double tolerance = 0;
        std::function<void()> task;
    };
    // Keyed by (due time, sequence) so ties run in scheduling order.
    using Key = std::pair<OmbryTime, quint64>;

    bool runOnePosted();
    bool takeDue(OmbryTime limit, Key& key, Entry& entry);

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> postedTasks_;
    std::map<Key, Entry> scheduled_;
    OmbryTime now_ = 0;
    quint64 sequence_ = 0;
    OmbryTaskId nextId_ = 1;
};
