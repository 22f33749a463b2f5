// Geometry reads on the sampler's serial queue, delivered on the main thread.
#include "TrackingPrinters.h"

#include "platform/sim/SimulatedDesktop.h"
#include "tracking/OmbryGeometrySampler.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

// The fixture pairs one tracked application with two companions, whose windows are to be kept
// clear along with its own.
class GeometrySamplerTest : public ::testing::Test {
protected:
    GeometrySamplerTest()
        : app(world().launchApplication(QStringLiteral("org.example.Editor"),
                                        QStringLiteral("Editor"))),
          companionA(
              world().launchApplication(QStringLiteral("org.example.A"), QStringLiteral("A"))),
          companionB(
              world().launchApplication(QStringLiteral("org.example.B"), QStringLiteral("B"))),
          sampler(desktop.accessibilityPort(), desktop.scheduler()) {}

    SimulatedWorld& world() { return desktop.world(); }

    /// Submits a read and pumps the main thread until it is delivered.
    OmbryGeometrySample readNow(bool allAppWindows, const QList<qint32>& companions) {
        // The optional separates "not delivered yet" from a delivered sample that happens to be
        // empty.
        std::optional<OmbryGeometrySample> delivered;
        // The callback writes to a local variable, which is why the method pumps until delivery
        // before it returns.
        sampler.read(app, 1080, allAppWindows, companions,
                     [&](const OmbryGeometrySample& s) { delivered = s; });
        EXPECT_TRUE(desktop.runUntil([&] { return delivered.has_value(); }));
        // If nothing arrived, the expectation above has already failed; the empty sample merely
        // lets the caller go on without dereferencing an empty optional.
        return delivered.value_or(OmbryGeometrySample{});
    }

    // Searches the recorded accessibility calls, which shows whether a process was queried at all,
    // even if its answer never reached a sample.
    bool readsWindowsOf(qint32 pid) {
        for (const SimulatedAXCall& call : world().axCalls()) {
            if (call.element.pid == pid) {
                return true;
            }
        }
        return false;
    }

    // Must precede the process numbers and the sampler, which are all initialised from it.
    SimulatedDesktop desktop;
    qint32 app;
    qint32 companionA;
    qint32 companionB;
    OmbryGeometrySampler sampler;
};

TEST_F(GeometrySamplerTest, QueueIsNamedAfterTheApplication) {
    EXPECT_EQ(sampler.queue().label(), QStringLiteral("com.ulvenor.ombry.window-geometry"));
}

TEST_F(GeometrySamplerTest, FocusedWindowOnlyPlusCompanionsInOrder) {
    world().openWindow(app, QRectF(0, 0, 400, 300));
    world().openWindow(app, QRectF(100, 100, 800, 600)); // focused (frontmost)
    world().openWindow(companionB, QRectF(900, 0, 300, 300));
    world().openWindow(companionA, QRectF(900, 400, 300, 300));
    world().openWindow(companionA, QRectF(900, 700, 300, 300));

    // The companions are passed as B, then A, against their launch order, so that the result can
    // show which order counts.
    const OmbryGeometrySample sample = readNow(false, {companionB, companionA});
    EXPECT_EQ(sample.focused, QRectF(100, 100, 800, 600));
    // The focused window comes first, then the companions in the order passed, each with its
    // windows front to back: A's window at y 700 was opened last and so precedes the one at 400.
    // The application's own rear window is missing because only the focused one was asked for.
    EXPECT_EQ(sample.clearRegions,
              (QList<QRectF>{QRectF(100, 100, 800, 600), QRectF(900, 0, 300, 300),
                             QRectF(900, 700, 300, 300), QRectF(900, 400, 300, 300)}));
}

TEST_F(GeometrySamplerTest, WholeApplicationUsesItsWindowListOrFallsBackToTheFocusedWindow) {
    world().openWindow(app, QRectF(0, 0, 400, 300));
    world().openWindow(app, QRectF(100, 100, 800, 600));

    OmbryGeometrySample sample = readNow(true, {});
    EXPECT_EQ(sample.focused, QRectF(100, 100, 800, 600));
    // The focused window is also in the window list, yet it is to appear only once.
    EXPECT_EQ(sample.clearRegions,
              (QList<QRectF>{QRectF(100, 100, 800, 600), QRectF(0, 0, 400, 300)}));

    // The window list cannot be read, the focused window can.
    world().setAXOverride(OmbryAXElement::application(app), OmbryAX::windows,
                          {OmbryAXError::cannotComplete, {}});
    world().openWindow(companionA, QRectF(900, 0, 300, 300));
    // The focused rectangle takes the place of the unreadable list, and the companions are still
    // added after it. The rear window at 0, 0 is lost in this case.
    sample = readNow(true, {companionA});
    EXPECT_EQ(sample.clearRegions,
              (QList<QRectF>{QRectF(100, 100, 800, 600), QRectF(900, 0, 300, 300)}));
}

TEST_F(GeometrySamplerTest, WithoutAFocusedWindowCompanionsAreNeverRead) {
    world().openWindow(app, QRectF(0, 0, 400, 300));
    world().openWindow(app, QRectF(500, 0, 400, 300));
    world().openWindow(app, QRectF(0, 500, 400, 300));
    world().openWindow(companionA, QRectF(900, 0, 300, 300));
    // Only the question about the focus fails; the application's window list can still be read.
    world().setAXOverride(OmbryAXElement::application(app), OmbryAX::focusedWindow,
                          {OmbryAXError::noValue, {}});

    OmbryGeometrySample sample = readNow(true, {companionA});
    EXPECT_EQ(sample.focused, std::nullopt);
    // The three windows are the application's own. A fourth region would mean that the companion
    // had been read.
    EXPECT_EQ(sample.clearRegions.size(), 3);

    // Without the whole-application flag the focused window is the only source, so nothing is left
    // to report.
    sample = readNow(false, {companionA});
    EXPECT_EQ(sample.focused, std::nullopt);
    EXPECT_TRUE(sample.clearRegions.isEmpty());
    // The call log was not cleared in between, so this covers both reads above.
    EXPECT_FALSE(readsWindowsOf(companionA));
}

TEST_F(GeometrySamplerTest, CompletionRunsOnTheMainThreadOnlyWhenPumped) {
    world().setTrusted(false); // every call fails
    const auto mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> deliveredOn;
    std::optional<OmbryGeometrySample> delivered;
    int deliveries = 0;
    sampler.read(app, 1080, true, {companionA}, [&](const OmbryGeometrySample& s) {
        deliveredOn = std::this_thread::get_id();
        delivered = s;
        ++deliveries;
    });
    // Waits for the worker without pumping the main thread: the read is finished, but its
    // completion is only queued.
    ASSERT_TRUE(sampler.queue().waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(deliveries, 0); // posted, not yet run: the main thread has not pumped
    ASSERT_TRUE(desktop.runUntil([&] { return deliveries > 0; }));
    // Pumps once more so that a completion posted twice would show up in the count.
    desktop.runPending();
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(deliveredOn, mainThread);
    // A read that fails completely still calls back, with an empty sample, so whoever waits for
    // the completion is not left waiting.
    EXPECT_EQ(*delivered, OmbryGeometrySample{});
}

TEST_F(GeometrySamplerTest, ReadsRunOneAfterAnotherInSubmissionOrder) {
    const qint64 w = world().openWindow(app, QRectF(0, 0, 400, 300));
    // Holding the accessibility calls keeps the first read unfinished while the second is
    // submitted, so the order does not depend on timing.
    world().holdAccessibility(true);
    QList<int> order;
    sampler.read(app, 1080, false, {}, [&](const OmbryGeometrySample&) { order.append(1); });
    world().setWindowFrame(w, QRectF(10, 10, 400, 300));
    sampler.read(app, 1080, false, {}, [&](const OmbryGeometrySample&) { order.append(2); });
    desktop.runPending();
    EXPECT_TRUE(order.isEmpty()); // the first read is held inside the accessibility call
    world().holdAccessibility(false);
    // Both completions run on this thread while it pumps, so the list they append to needs no
    // lock.
    ASSERT_TRUE(desktop.runUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QList<int>{1, 2}));
}

} // namespace
