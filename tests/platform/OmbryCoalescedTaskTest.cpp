// Coalescing repaint requests: at most one run per interval, none while idle.
#include "platform/OmbryCoalescedTask.h"
#include "platform/sim/SimulatedScheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Fixture {
    SimulatedScheduler scheduler;
    std::vector<double> runs;
    OmbryCoalescedTask task{scheduler, 0.1, [this]() { runs.push_back(scheduler.now()); }};
};

} // namespace

TEST(OmbryCoalescedTask, FirstRequestRunsOnTheNextTurnAndBurstsFoldIntoOneRun) {
    Fixture f;
    f.task.request();
    EXPECT_TRUE(f.runs.empty()) << "never runs inside the request";
    f.scheduler.advance(0);
    ASSERT_EQ(f.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(f.runs[0], 0.0);
    // A burst right after a run waits for the interval, then runs once.
    for (int i = 0; i < 50; ++i) {
        f.scheduler.advance(0.001);
        f.task.request();
    }
    f.scheduler.advance(1.0);
    ASSERT_EQ(f.runs.size(), 2u);
    EXPECT_NEAR(f.runs[1], 0.1, 1e-9);
}

TEST(OmbryCoalescedTask, ContinuousRequestsRunAtTheIntervalAndIdleHoldsNoTimer) {
    Fixture f;
    // Requests at 60 per second for two seconds.
    for (int i = 0; i < 120; ++i) {
        f.task.request();
        f.scheduler.advance(1.0 / 60);
    }
    f.scheduler.advance(1.0);
    EXPECT_GE(f.runs.size(), 19u);
    EXPECT_LE(f.runs.size(), 21u);
    for (size_t i = 1; i < f.runs.size(); ++i) {
        EXPECT_GE(f.runs[i] - f.runs[i - 1], 0.1 - 1e-9) << "run " << i;
    }
    EXPECT_EQ(f.scheduler.scheduledCount(), 0) << "no timer while nothing is requested";
}

TEST(OmbryCoalescedTask, ChangedIntervalAppliesFromTheNextRequest) {
    Fixture f;
    f.task.request();
    f.scheduler.advance(0);
    // A pending run keeps its time; the one after follows the new interval.
    f.task.request();
    f.task.setMinInterval(1.0 / 60);
    f.scheduler.advance(0.5);
    f.task.request();
    f.scheduler.advance(0);
    f.task.request();
    f.scheduler.advance(1.0);
    ASSERT_EQ(f.runs.size(), 4u);
    EXPECT_NEAR(f.runs[1], 0.1, 1e-9);
    EXPECT_NEAR(f.runs[2], 0.5, 1e-9);
    EXPECT_NEAR(f.runs[3], 0.5 + 1.0 / 60, 1e-9);
}

TEST(OmbryCoalescedTask, CancelDropsThePendingRun) {
    Fixture f;
    f.task.request();
    EXPECT_TRUE(f.task.isPending());
    f.task.cancel();
    f.scheduler.advance(1.0);
    EXPECT_TRUE(f.runs.empty());
    EXPECT_FALSE(f.task.isPending());
}

TEST(OmbryCoalescedTask, ASettleTimeFoldsABurstIntoOneRunAfterItsFirstRequest) {
    SimulatedScheduler scheduler;
    std::vector<double> runs;
    OmbryCoalescedTask task{scheduler, 0.1, [&]() { runs.push_back(scheduler.now()); }, 0.016};
    // A burst of five requests over 8 ms, after a long idle time.
    for (int i = 0; i < 5; ++i) {
        task.request();
        scheduler.advance(0.002);
    }
    EXPECT_TRUE(runs.empty()) << "waits for the burst to settle";
    scheduler.advance(0.006);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0], 0.016, 1e-9);
    // The interval still holds after a run, and it is longer than the settle.
    scheduler.advance(0.01);
    task.request();
    scheduler.advance(1.0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1], 0.116, 1e-9);
}
