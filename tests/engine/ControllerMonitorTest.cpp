// The monitor timer's cost follows change: it sleeps while nothing can
// change and wakes on the next change, keeps ticking while time alone brings
// work due, and one refresh reads the window list once.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include <gtest/gtest.h>

namespace {

using Status = OmbryBackdropStatus;

/// Mail with its inbox behind, the editor with its notes in front.
class ControllerMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        mail = h.launch(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
        inbox = h.openWindow(mail, QRectF(300, 200, 900, 700), QStringLiteral("Inbox"));
        editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        notes = h.openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
    }

    OmbryController& c() { return h.controller(); }

    /// Starts and lets everything the start set off settle. Geometry reads
    /// run on real threads while virtual time races ahead: each is waited
    /// for before time moves on.
    void startAndSettle() {
        h.start();
        for (int i = 0; i < 40 && (i < 10 || c().monitorIsRunning()); ++i) {
            ASSERT_TRUE(h.settleWorkers());
            h.advance(0.1);
        }
    }

    /// Refreshes, list reads and ticks over the next seconds of nothing
    /// happening.
    struct Cost {
        quint64 refreshes;
        int listReads;
    };
    Cost costOf(double seconds) {
        const quint64 refreshes = c().refreshCount();
        const int reads = h.world().windowListQueryCount();
        h.advance(seconds);
        return {c().refreshCount() - refreshes, h.world().windowListQueryCount() - reads};
    }

    ControllerHarness h;
    qint32 mail = 0;
    qint64 inbox = 0;
    qint32 editor = 0;
    qint64 notes = 0;
};

TEST_F(ControllerMonitorTest, AtRestTheTimerStopsAndNothingIsReadUntilTheNextChange) {
    startAndSettle();
    ASSERT_EQ(c().backdropStatus(), Status::active);
    EXPECT_FALSE(c().monitorIsRunning());
    EXPECT_TRUE(h.desktop().scheduler().repeatingTimers().isEmpty());
    const Cost rest = costOf(10.0);
    EXPECT_EQ(rest.refreshes, 0u);
    EXPECT_EQ(rest.listReads, 0);

    // The locked window moves: the timer wakes, the next tick refreshes, and
    // the timer sleeps again once the change is handled.
    h.world().setWindowFrame(notes, QRectF(150, 120, 800, 600));
    h.runPending();
    EXPECT_TRUE(c().monitorIsRunning());
    h.advance(1.0 / 30.0 + 0.006);
    EXPECT_GE(c().refreshCount(), 1u);
    h.advance(1.0);
    EXPECT_FALSE(c().monitorIsRunning());
    EXPECT_EQ(c().backdropStatus(), Status::active);
    EXPECT_EQ(costOf(5.0).refreshes, 0u);
}

TEST_F(ControllerMonitorTest, AChangeBehindTheLockedWindowIsStillFollowedOnEveryFifthTick) {
    startAndSettle();
    // Another window is dragged for a second: the refreshes come at the
    // stationary pace, as when the timer never slept.
    int moves = 0;
    const OmbryTaskId drag = h.desktop().scheduler().scheduleRepeating(1.0 / 60.0, 0, [&] {
        ++moves;
        h.world().setWindowFrame(inbox, QRectF(300 + moves, 200, 900, 700));
    });
    const Cost dragging = costOf(3.0);
    h.desktop().scheduler().cancel(drag);
    EXPECT_GE(dragging.refreshes, 17u);
    EXPECT_LE(dragging.refreshes, 18u);
    // One read of the list per refresh.
    EXPECT_EQ(dragging.listReads, static_cast<int>(dragging.refreshes));
    h.advance(1.0);
    EXPECT_FALSE(c().monitorIsRunning());
}

TEST_F(ControllerMonitorTest, WorkThatTimeAloneBringsDueKeepsTheTimerAwake) {
    // A running session keeps every tick, as before.
    {
        startAndSettle();
        c().startSession(5);
        EXPECT_TRUE(c().monitorIsRunning());
        EXPECT_EQ(costOf(3.0).refreshes, 18u);
        c().pauseSession();
        h.advance(1.0);
        EXPECT_FALSE(c().monitorIsRunning());
    }
    // A minimised locked window is counted out by ticks alone.
    {
        h.world().setWindowMinimized(notes, true);
        h.runPending();
        h.advance(19 * OmbryController::stationaryThrottle + 1.0);
        EXPECT_TRUE(c().pinnedWindowUnavailable());
        EXPECT_EQ(c().backdropStatus(), Status::noWindow);
        h.advance(1.0);
        EXPECT_FALSE(c().monitorIsRunning());
        h.world().focusWindow(notes);
        h.runPending();
        h.advance(0.3);
        EXPECT_EQ(c().backdropStatus(), Status::active);
    }
}

TEST_F(ControllerMonitorTest, ARestoreHeldBackIsMadeWhenItFallsDueWithoutAnotherEvent) {
    startAndSettle();
    h.world().activateApplication(mail);
    h.runPending();
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(h.world().frontmostPID(), editor);
    // Soon after, the user switches again; the restore is held back and then
    // made by a tick, with nothing else happening.
    h.advance(0.2);
    h.world().activateApplication(mail);
    h.runPending();
    EXPECT_EQ(h.world().frontmostPID(), mail);
    h.advance(0.5);
    EXPECT_EQ(h.world().frontmostPID(), editor);
    EXPECT_EQ(h.world().activationRequests().count(editor), 2);
}

TEST_F(ControllerMonitorTest, CompatibilityModeSleepsAtRestAndTheHoleFollowsTheNextMove) {
    h.store().setBool(QStringLiteral("compatibilityMode"), true);
    startAndSettle();
    ASSERT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_FALSE(c().monitorIsRunning());
    EXPECT_EQ(costOf(5.0).refreshes, 0u);

    const QRectF moved(400, 300, 800, 600);
    h.world().setWindowFrame(notes, moved);
    h.runPending();
    h.advance(1.0 / 30.0 + 0.006);
    ASSERT_TRUE(h.waitForSample());
    const auto panels = h.overlays(OverlayWindowKind::compatibility);
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels.first()->clearRegions(), QList<QRectF>{moved});
}

/// One window in compatibility mode, on a backend that asks the engine to
/// follow at `follow` (its own pace when none), started and settled.
void startFollowing(ControllerHarness& harness, std::optional<double> follow, qint64* window) {
    const qint32 app = harness.launch(QStringLiteral("org.example.Editor"), QStringLiteral("E"));
    *window = harness.openWindow(app, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
    harness.desktop().overlayFactory().setFollowInterval(follow);
    harness.store().setBool(QStringLiteral("compatibilityMode"), true);
    harness.start();
    for (int i = 0; i < 40 && (i < 10 || harness.controller().monitorIsRunning()); ++i) {
        ASSERT_TRUE(harness.settleWorkers());
        harness.advance(0.1);
    }
    ASSERT_EQ(harness.controller().backdropStatus(), Status::compatibility);
}

TEST_F(ControllerMonitorTest, AtTheBackendsFollowPaceTheHoleMovesWithinOneFrame) {
    // A backend that hears of every move at once asks for 1/60 s; the
    // engine's own pace is 1/30 s, at which the hole is still where it was
    // one frame (and a little) after the move.
    struct Case {
        const char* what;
        std::optional<double> follow;
        bool movedAfterOneFrame;
    };
    const Case cases[] = {
        {"the engine's pace", std::nullopt, false},
        {"the backend's 1/60 s", 1.0 / 60.0, true},
    };
    for (const Case& test : cases) {
        ControllerHarness harness;
        qint64 window = 0;
        ASSERT_NO_FATAL_FAILURE(startFollowing(harness, test.follow, &window)) << test.what;
        const QRectF moved(400, 300, 800, 600);
        harness.world().setWindowFrame(window, moved);
        harness.runPending();
        harness.advance(1.0 / 60.0 + 0.004);
        if (test.movedAfterOneFrame) {
            ASSERT_TRUE(harness.waitForSample()) << test.what;
        } else {
            ASSERT_TRUE(harness.settleWorkers());
            harness.runPending();
        }
        const auto panels = harness.overlays(OverlayWindowKind::compatibility);
        ASSERT_FALSE(panels.isEmpty()) << test.what;
        EXPECT_EQ(panels.first()->clearRegions() == QList<QRectF>{moved}, test.movedAfterOneFrame)
            << test.what;
        // Either way the hole gets there.
        harness.advance(1.0 / 30.0);
        ASSERT_TRUE(harness.settleWorkers());
        harness.runPending();
        EXPECT_EQ(panels.first()->clearRegions(), QList<QRectF>{moved}) << test.what;
    }
}

TEST(ControllerFollowTest, ABackendThatHearsEveryMoveGetsTheHoleMovedWithoutWaitingForATick) {
    // No virtual time passes below: only the posted work and the geometry
    // reader run. At the engine's own pace the hole waits for the tick; a
    // backend that hears of every move has it read at once, and a move
    // announced while a read is still out is read right after that read.
    struct Case {
        const char* what;
        std::optional<double> follow;
        bool secondMoveWhileReading;
        bool movedAtOnce;
    };
    const Case cases[] = {
        {"the engine's pace: the tick reads it", std::nullopt, false, false},
        {"every move heard: read at once", 1.0 / 60.0, false, true},
        {"every move heard, the next one while reading: read after the read", 1.0 / 60.0, true,
         true},
    };
    for (const Case& test : cases) {
        ControllerHarness harness;
        qint64 window = 0;
        ASSERT_NO_FATAL_FAILURE(startFollowing(harness, test.follow, &window)) << test.what;
        QRectF last(400, 300, 800, 600);
        harness.world().setWindowFrame(window, last);
        harness.runPending();
        if (test.secondMoveWhileReading) {
            last = QRectF(420, 300, 800, 600);
            harness.world().setWindowFrame(window, last);
            harness.runPending();
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(harness.settleWorkers()) << test.what;
            harness.runPending();
        }
        const auto panels = harness.overlays(OverlayWindowKind::compatibility);
        ASSERT_FALSE(panels.isEmpty()) << test.what;
        EXPECT_EQ(panels.first()->clearRegions() == QList<QRectF>{last}, test.movedAtOnce)
            << test.what;
    }
}

TEST_F(ControllerMonitorTest, OneRefreshReadsTheWindowListOnce) {
    struct Case {
        const char* situation;
        std::function<void()> arrange;
        int reads;
    };
    const QList<Case> cases = {
        {"nothing locked yet: the front window is locked", [] {}, 1},
        {"the locked window in front", [] {}, 1},
        {"another application in front: the restore", [&] { h.world().activateApplication(mail); },
         1},
        {"another window of the locked application in front",
         [&] { h.openWindow(editor, QRectF(50, 50, 600, 400), QStringLiteral("Draft")); }, 1},
        {"the locked window minimised: does it still exist?",
         [&] { h.world().setWindowMinimized(notes, true); }, 2},
    };
    h.build();
    for (const Case& test : cases) {
        test.arrange();
        const int before = h.world().windowListQueryCount();
        c().refresh();
        EXPECT_EQ(h.world().windowListQueryCount() - before, test.reads) << test.situation;
    }
}

} // namespace
