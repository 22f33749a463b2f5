// Virtual time: ordering, cancellation, repeating timers and work posted from
// other threads.
#include "platform/sim/SimulatedScheduler.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <thread>

namespace {

// The clock stands at each task's own due time while it runs, not at the end of the advance.
TEST(SimulatedScheduler, RunsDueWorkInTimeOrderWithTheClockAtEachDueTime) {
    SimulatedScheduler scheduler;
    QStringList log;
    const auto note = [&](const char* what) {
        // what is captured by value because note() has returned by the time the task runs.
        return [&, what] { log << QStringLiteral("%1@%2").arg(what).arg(scheduler.now()); };
    };
    scheduler.postDelayed(0.3, note("c"));
    scheduler.postDelayed(0.1, note("a"));
    scheduler.postDelayed(0.1, note("b")); // same due time: scheduling order
    // A negative delay counts as due at once, so this runs first, at 0, although it was scheduled
    // fourth.
    scheduler.postDelayed(-1, note("now"));
    scheduler.postDelayed(0.5, note("late"));

    // Work due exactly at the end of the advance still runs, so "c" is included and only "late"
    // remains.
    scheduler.advance(0.3);
    EXPECT_EQ(log, (QStringList{"now@0", "a@0.1", "b@0.1", "c@0.3"}));
    EXPECT_DOUBLE_EQ(scheduler.now(), 0.3);
    EXPECT_EQ(scheduler.scheduledCount(), 1);
    scheduler.advance(1);
    EXPECT_EQ(log.last(), QStringLiteral("late@0.5"));
    EXPECT_DOUBLE_EQ(scheduler.now(), 1.3);
}

// Both timers are due at 0.1. The task posted by the first runs before the second, while its zero
// delay timer, also due at 0.1 but scheduled later, runs after it.
TEST(SimulatedScheduler, PostedTasksRunOnlyWhenPumpedAndBeforeLaterTimers) {
    SimulatedScheduler scheduler;
    QStringList log;
    scheduler.postDelayed(0.1, [&] {
        log << "timer";
        scheduler.post([&] { log << "posted by timer"; });
        scheduler.postDelayed(0, [&] { log << "delayed 0 by timer"; });
    });
    scheduler.postDelayed(0.1, [&] { log << "second timer"; });
    scheduler.post([&] { log << "posted"; });
    EXPECT_TRUE(log.isEmpty()); // never synchronous
    scheduler.advance(0.2);
    EXPECT_EQ(log, (QStringList{"posted", "timer", "posted by timer", "second timer",
                                "delayed 0 by timer"}));
}

TEST(SimulatedScheduler, CancellationBeforeAndDuringRuns) {
    SimulatedScheduler scheduler;
    int once = 0;
    int ticks = 0;
    const OmbryTaskId delayed = scheduler.postDelayed(0.5, [&] { ++once; });
    // Declared before the call and captured by reference, because the tick needs an id that is
    // only known once scheduleRepeating returns.
    OmbryTaskId timer = 0;
    timer = scheduler.scheduleRepeating(0.1, 0.005, [&] {
        if (++ticks == 3) {
            scheduler.cancel(timer); // a tick cancels its own timer
        }
    });
    scheduler.cancel(delayed);
    scheduler.cancel(0);
    scheduler.cancel(987654); // unknown: ignored
    // Long enough for about 20 ticks at 0.1, so a count of 3 proves that the timer stopped itself.
    scheduler.advance(2);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler.scheduledCount(), 0);
    scheduler.cancel(delayed); // already gone: ignored
}

TEST(SimulatedScheduler, RepeatingTimersTickAtTheirIntervalAndInterleave) {
    SimulatedScheduler scheduler;
    QList<double> fast;
    QList<double> slow;
    scheduler.scheduleRepeating(1.0 / 30, 0.005, [&] { fast << scheduler.now(); });
    scheduler.scheduleRepeating(0.5, 0.05, [&] { slow << scheduler.now(); });
    ASSERT_EQ(scheduler.repeatingTimers().size(), 2);
    EXPECT_DOUBLE_EQ(scheduler.repeatingTimers()[0].tolerance, 0.005);

    scheduler.advance(1.0);
    // The thirtieth tick falls at 1.0, where rounding may put it just inside or just outside the
    // advance.
    ASSERT_GE(fast.size(), 29);
    ASSERT_LE(fast.size(), 30);
    EXPECT_NEAR(fast[0], 1.0 / 30, 1e-9);
    EXPECT_NEAR(fast[9], 10.0 / 30, 1e-9);
    // Exact comparison works here because 0.5 and 1.0 have exact binary forms.
    EXPECT_EQ(slow, (QList<double>{0.5, 1.0}));
}

// The worker only posts; the tasks run inside runUntil on this thread, which is why delivered can
// be a plain int.
TEST(SimulatedScheduler, WorkPostedFromOtherThreadsArrivesThroughRunUntil) {
    SimulatedScheduler scheduler;
    int delivered = 0;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            scheduler.post([&] { ++delivered; });
        }
    });
    EXPECT_TRUE(scheduler.runUntil([&] { return delivered == 100; }));
    worker.join();
    EXPECT_EQ(scheduler.pendingPostCount(), 0);
    EXPECT_DOUBLE_EQ(scheduler.now(), 0); // real waiting does not move virtual time

    // A condition that never holds ends the wait after 20 ms of real time and returns false.
    EXPECT_FALSE(scheduler.runUntil([] { return false; }, std::chrono::milliseconds(20)));
}

} // namespace
