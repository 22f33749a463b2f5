#pragma once

// The scheduler port on the Qt event loop of the thread that creates it (the
// application's main thread): posted tasks are queued events, delayed tasks
// and repeating timers are QTimers, the clock is QElapsedTimer's monotonic
// clock.

#include "platform/SchedulerPort.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>
#include <memory>

class QTimer;

class QtScheduler final : public SchedulerPort {
public:
    QtScheduler();
    ~QtScheduler() override;

    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;

    void post(std::function<void()> task) override;
    OmbryTaskId postDelayed(double delaySeconds, std::function<void()> task) override;
    OmbryTaskId scheduleRepeating(double intervalSeconds, double toleranceSeconds,
                                  std::function<void()> tick) override;
    void cancel(OmbryTaskId id) override;
    OmbryTime now() const override;

    /// Delayed tasks and repeating timers still scheduled.
    int scheduledCount() const { return static_cast<int>(timers_.size()); }

private:
    struct Entry {
        QTimer* timer = nullptr;
        bool repeating = false;
        std::function<void()> task;
    };

    OmbryTaskId start(double intervalSeconds, double toleranceSeconds, bool repeating,
                      std::function<void()> task);
    void fire(OmbryTaskId id);

    /// Receives the queued calls; lives on the scheduler's thread.
    std::unique_ptr<QObject> context_;
    QElapsedTimer clock_;
    std::map<OmbryTaskId, Entry> timers_;
    OmbryTaskId nextId_ = 1;
};
