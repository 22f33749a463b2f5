#pragma once

// The scheduler port: the main thread's task queue, delayed work and
// repeating timers, plus the monotonic clock. The application runs it on the
// Qt event loop; the simulated desktop runs it in virtual time.

#include "platform/OmbryTime.h"

#include <QtGlobal>

#include <functional>

/// Identifies a delayed task or a repeating timer; 0 is never handed out.
using OmbryTaskId = quint64;

class SchedulerPort {
public:
    virtual ~SchedulerPort() = default;

    /// Queues task to run on the main thread after the tasks already queued
    /// (first in, first out). Safe to call from any thread; this is how work
    /// done on a serial queue hands its result back. Never runs the task
    /// synchronously inside the call.
    virtual void post(std::function<void()> task) = 0;

    /// Runs task once on the main thread, delaySeconds from now (a negative
    /// or non-finite delay counts as 0). Tasks that fall due at the same time
    /// run in the order they were scheduled. Main thread only.
    virtual OmbryTaskId postDelayed(double delaySeconds, std::function<void()> task) = 0;

    /// Calls tick on the main thread every intervalSeconds until cancelled.
    /// toleranceSeconds is the lateness the caller accepts (a hint for the
    /// backend to coalesce wake-ups). Main thread only.
    virtual OmbryTaskId scheduleRepeating(double intervalSeconds, double toleranceSeconds,
                                          std::function<void()> tick) = 0;

    /// Cancels a delayed task or a repeating timer so that it never runs
    /// again. A task that already ran, an unknown id and 0 are ignored. A
    /// task may cancel itself or others from inside its own run.
    virtual void cancel(OmbryTaskId id) = 0;

    /// The current time on the monotonic clock. Callable from any thread.
    virtual OmbryTime now() const = 0;
};
