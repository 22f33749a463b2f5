// The serial work queue: order, its own thread, draining on destruction.
#include "platform/OmbrySerialQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(OmbrySerialQueue, RunsTasksOneAtATimeInSubmissionOrderOffTheCallersThread) {
    OmbrySerialQueue queue(QStringLiteral("com.ulvenor.ombry.test"));
    std::mutex mutex;
    std::vector<int> order;
    // Counts the tasks currently inside their body; with a serial queue it never exceeds 1.
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            // fetch_add returns the value before the addition, so anything but 0 means that
            // another task had not left yet.
            if (running.fetch_add(1) != 0) {
                overlapped = true;
            }
            // isCurrent() must be true inside a task and, as checked after the loop, false on the
            // calling thread.
            if (std::this_thread::get_id() == caller || !queue.isCurrent()) {
                onCaller = true;
            }
            {
                // Guards the vector only; it does not impose an order, so the sequence checked
                // below is the queue's doing.
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            running.fetch_sub(1);
        });
    }
    // Everything must have run before the results are read.
    ASSERT_TRUE(queue.waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(onCaller);
    EXPECT_FALSE(queue.isCurrent());
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[size_t(i)], i);
    }
    EXPECT_EQ(queue.submittedCount(), 200u);
}

TEST(OmbrySerialQueue, DestructionRunsEverySubmittedTaskIncludingOnesSubmittedFromInside) {
    // Lives outside the inner block because tasks still increment it while the queue is being
    // destroyed.
    std::atomic<int> ran{0};
    {
        OmbrySerialQueue queue(QStringLiteral("q"));
        for (int i = 0; i < 50; ++i) {
            queue.async([&] {
                ++ran;
                // Tasks run one at a time, so only the first finds the counter at 1 and submits
                // one more, giving 50 + 1 = 51. That extra task may be submitted while the
                // destructor is already draining.
                if (ran == 1) {
                    queue.async([&] { ++ran; });
                }
            });
        }
    }
    EXPECT_EQ(ran, 51);
}

} // namespace
