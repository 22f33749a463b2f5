/*
 * Folds requests into one scheduler timer: while pending_ is nonzero, further requests join that
 * timer, and run() or cancel() clears it.
 */
#include "platform/OmbryCoalescedTask.h"

#include <algorithm>

OmbryCoalescedTask::OmbryCoalescedTask(SchedulerPort& scheduler, double minIntervalSeconds,
                                       std::function<void()> task, double settleSeconds)
    : scheduler_(scheduler), minInterval_(std::max(0.0, minIntervalSeconds)),
      settle_(std::max(0.0, settleSeconds)), task_(std::move(task)) {}

OmbryCoalescedTask::~OmbryCoalescedTask() {
    cancel();
}

void OmbryCoalescedTask::request() {
    if (pending_ != 0) {
        return;
    }
    // With interval 2, no settle time and a last run at 10, a request at 10.5 waits 1.5. Before
    // the first run, settle_ alone decides.
    const double wait = std::max(settle_, lastRun_ + minInterval_ - scheduler_.now());
    pending_ = scheduler_.postDelayed(wait, [this]() { run(); });
}

void OmbryCoalescedTask::setMinInterval(double minIntervalSeconds) {
    minInterval_ = std::max(0.0, minIntervalSeconds);
}

void OmbryCoalescedTask::cancel() {
    if (pending_ != 0) {
        scheduler_.cancel(pending_);
        pending_ = 0;
    }
}

void OmbryCoalescedTask::run() {
    // Cleared before the task, so a request made inside it schedules another run.
    pending_ = 0;
    lastRun_ = scheduler_.now();
    task_();
}
