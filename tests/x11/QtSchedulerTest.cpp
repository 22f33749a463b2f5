// The scheduler on the Qt event loop: ordering, cancellation, thread hand-off.
// Waits poll the event loop with generous deadlines.
#include "platform/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Checks the scheduler by letting lambdas record into local variables while the test thread spins
// the Qt event loop, then comparing the record. Scheduled work runs only while events are
// processed, so the tests queue first, pump through pumpUntil until the record is long enough, and
// assert last. The condition is tested before the deadline, so one already met returns true
// without processing an event.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

TEST(QtScheduler, PostedTasksRunLaterInOrderFromAnyThread) {
    QtScheduler scheduler;
    QList<int> order;
    scheduler.post([&] { order << 1; });
    std::thread worker([&] { scheduler.post([&] { order << 2; }); });
    // Joining before the third post fixes the queue order at 1, 2, 3; without it the worker could
    // post after 3.
    worker.join();
    scheduler.post([&] { order << 3; });
    EXPECT_TRUE(order.isEmpty()); // never inside post()
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (QList<int>{1, 2, 3}));
}

TEST(QtScheduler, DelayedTasksKeepTheirOrderAndCanBeCancelled) {
    QtScheduler scheduler;
    QList<int> order;
    const OmbryTime start = scheduler.now();
    scheduler.postDelayed(0.05, [&] { order << 2; });
    // Due before the 0.05 task, so a failed cancel would end the wait with 1, 99 in the list
    // instead of 1, 2.
    const OmbryTaskId cancelled = scheduler.postDelayed(0.01, [&] { order << 99; });
    scheduler.postDelayed(-1, [&] { order << 1; }); // negative counts as 0
    scheduler.cancel(cancelled);
    scheduler.cancel(0);
    scheduler.cancel(12345);
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QList<int>{1, 2}));
    EXPECT_GE(scheduler.now() - start, 0.05);
    EXPECT_EQ(scheduler.scheduledCount(), 0);
}

TEST(QtScheduler, RepeatingTimerCanCancelItselfFromInside) {
    QtScheduler scheduler;
    int ticks = 0;
    // Declared before the lambda, which captures it by reference and so reads the id assigned once
    // scheduleRepeating has returned.
    OmbryTaskId id = 0;
    id = scheduler.scheduleRepeating(0.005, 0.001, [&] {
        if (++ticks == 3) {
            scheduler.cancel(id);
        }
    });
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    // Let a few more intervals pass: no further tick.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler.scheduledCount(), 0);
}
