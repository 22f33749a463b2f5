#pragma once

// Runs one task at most once per interval however often it is requested:
// requests that arrive while a run is pending, or sooner than the interval
// after the last run, fold into one run at the earliest allowed moment.
// With a settle time, a run also waits that long after the first request
// of a burst, so the rest of the burst folds into it. Nothing runs, and no
// timer is held, while nothing is requested. Main thread only.

#include "platform/SchedulerPort.h"

#include <functional>

class OmbryCoalescedTask {
public:
    OmbryCoalescedTask(SchedulerPort& scheduler, double minIntervalSeconds,
                       std::function<void()> task, double settleSeconds = 0);
    ~OmbryCoalescedTask();
    OmbryCoalescedTask(const OmbryCoalescedTask&) = delete;
    OmbryCoalescedTask& operator=(const OmbryCoalescedTask&) = delete;

    /// Asks for a run: after the settle time (without one, on the next turn
    /// of the main loop) when the last run is at least the interval ago,
    /// else when the interval has passed.
    void request();

    /// Changes the interval from the next request on (a pending run keeps
    /// its time): a caller whose runs cost more or less sets it before
    /// asking.
    void setMinInterval(double minIntervalSeconds);

    /// Forgets a pending request (the caller has just done the work itself).
    void cancel();

    /// Whether a run is pending.
    bool isPending() const { return pending_ != 0; }

private:
    void run();

    SchedulerPort& scheduler_;
    double minInterval_;
    double settle_;
    std::function<void()> task_;
    OmbryTaskId pending_ = 0;
    OmbryTime lastRun_ = kOmbryDistantPast;
};
