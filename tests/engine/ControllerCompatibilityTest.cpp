// Compatibility mode: geometry reads off the main thread, one at a time,
// stale samples dropped, the permission, companions and whole-app clearing.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include "overlay/CompatibilityOverlayCoordinator.h"
#include "tracking/OmbryGeometrySampler.h"

#include <gtest/gtest.h>

namespace {

using Status = OmbryBackdropStatus;

class ControllerCompatibilityTest : public ::testing::Test {
protected:
    void SetUp() override { h.store().setBool(QStringLiteral("compatibilityMode"), true); }

    qint32 launchWithWindow(const QString& id, const QRectF& frame, bool activate = true) {
        const qint32 pid = h.launch(id, id.section(QLatin1Char('.'), -1), activate);
        h.openWindow(pid, frame, id);
        return pid;
    }

    OmbryController& c() { return h.controller(); }

    /// The holes of the first compatibility window (one screen at the origin,
    /// so window and screen coordinates agree).
    QList<QRectF> holes() {
        const auto panels = h.overlays(OverlayWindowKind::compatibility);
        return panels.isEmpty() ? QList<QRectF>() : panels.first()->clearRegions();
    }

    ControllerHarness h;
};

TEST_F(ControllerCompatibilityTest, TheLockedWindowIsCutOutAndTheStatusIsCompatibility) {
    const QRectF frame(100, 100, 800, 600);
    launchWithWindow(QStringLiteral("org.example.Editor"), frame);
    c().start();
    // The read runs off the main thread; its result arrives through the main
    // thread's queue, which has not been pumped yet.
    EXPECT_TRUE(c().geometryInFlight());
    EXPECT_NE(c().backdropStatus(), Status::compatibility);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_TRUE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));
    EXPECT_EQ(holes(), QList<QRectF>{frame});

    // Every tick refreshes and the holes follow the window.
    const QRectF moved(400, 300, 800, 600);
    h.world().setWindowFrame(c().pinnedWindow()->id, moved);
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(holes(), QList<QRectF>{moved});
}

// Where queries wait on nobody but the window system (X11), the sample is
// taken in the refresh's own turn: nothing goes through the worker, and the
// hole follows at the same tick.
TEST_F(ControllerCompatibilityTest, QueriesThatWaitOnNoApplicationRunInTheRefreshItself) {
    h.world().setAccessibilityMayWait(false);
    const QRectF frame(100, 100, 800, 600);
    launchWithWindow(QStringLiteral("org.example.Editor"), frame);
    c().start();
    EXPECT_FALSE(c().geometryInFlight());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_EQ(holes(), QList<QRectF>{frame});

    const QRectF moved(400, 300, 800, 600);
    h.world().setWindowFrame(c().pinnedWindow()->id, moved);
    c().refresh();
    EXPECT_EQ(holes(), QList<QRectF>{moved});
    EXPECT_EQ(c().geometrySampler().queue().submittedCount(), 0u);
}

// The window list announces its changes, so every refresh, a tick's or any
// other, takes the changes announced so far: nothing on the main thread asks
// the server for every change (a round trip another client's flood of
// windows would hold up), and the hole still follows the window.
TEST_F(ControllerCompatibilityTest, RefreshesTakeTheAnnouncedChanges) {
    h.world().setAccessibilityMayWait(false);
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    c().start();
    EXPECT_GT(h.world().windowListQueryCount(), 0);
    EXPECT_EQ(h.world().announcedOnlyQueryCount(), h.world().windowListQueryCount());

    const QRectF moved(400, 300, 800, 600);
    h.world().setWindowFrame(c().pinnedWindow()->id, moved);
    h.advance(0.04);
    EXPECT_EQ(holes(), QList<QRectF>{moved});

    const int queries = h.world().windowListQueryCount();
    c().refresh();
    EXPECT_GT(h.world().windowListQueryCount(), queries);
    EXPECT_EQ(h.world().announcedOnlyQueryCount(), h.world().windowListQueryCount());
}

TEST_F(ControllerCompatibilityTest, OneReadInFlightAndASampleFromBeforeASwitchIsDropped) {
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.world().holdAccessibility(true);
    h.start();
    ASSERT_TRUE(c().geometryInFlight());
    for (int i = 0; i < 5; ++i) {
        c().refresh();
    }
    h.advance(0.5);
    EXPECT_EQ(c().geometrySampler().queue().submittedCount(), 1u);

    // The user leaves compatibility mode while the read is outstanding.
    c().setCompatibilityMode(false);
    EXPECT_EQ(c().backdropStatus(), Status::applying);
    h.world().holdAccessibility(false);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::applying);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
    h.advance(0.1);
    EXPECT_EQ(c().backdropStatus(), Status::active);
}

TEST_F(ControllerCompatibilityTest, ASampleFromBeforeTheEffectWasSwitchedOffAndOnIsDropped) {
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.world().holdAccessibility(true);
    h.start();
    ASSERT_TRUE(c().geometryInFlight());
    c().toggleEnabled();
    c().toggleEnabled(); // the same window is locked again
    const QRectF moved(500, 300, 800, 600);
    h.world().setWindowFrame(c().pinnedWindow()->id, moved);

    h.world().holdAccessibility(false);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
    EXPECT_NE(c().backdropStatus(), Status::compatibility);
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_EQ(holes(), QList<QRectF>{moved});
}

TEST_F(ControllerCompatibilityTest, ASampleForAnEarlierLockIsDropped) {
    launchWithWindow(QStringLiteral("org.example.Mail"), QRectF(300, 200, 900, 700));
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.world().holdAccessibility(true);
    h.start();
    ASSERT_TRUE(c().geometryInFlight());
    c().reloadFocusWindows();
    ASSERT_EQ(c().availableFocusWindows().size(), 2);
    c().selectFocusWindow(c().availableFocusWindows().at(1));
    h.runPending(); // the activation's refresh finds the read still in flight
    const quint64 submitted = c().geometrySampler().queue().submittedCount();

    h.world().holdAccessibility(false);
    ASSERT_TRUE(h.waitForSample());
    // The editor's sample was dropped; no status came from it and nothing was
    // shown. The next tick reads the mail window.
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
    EXPECT_EQ(c().geometrySampler().queue().submittedCount(), submitted);
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_EQ(holes(), QList<QRectF>{QRectF(300, 200, 900, 700)});
}

TEST_F(ControllerCompatibilityTest, WithoutThePermissionBothBackdropsHideUntilItIsGranted) {
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.start();
    ASSERT_TRUE(h.waitForSample());
    ASSERT_EQ(c().backdropStatus(), Status::compatibility);

    h.world().setTrusted(false);
    h.advance(0.04);
    EXPECT_FALSE(c().hasAccessibility());
    EXPECT_EQ(c().backdropStatus(), Status::needsAccessibility);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    h.world().setTrusted(true);
    h.advance(0.04);
    EXPECT_TRUE(c().hasAccessibility());
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_TRUE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
}

TEST_F(ControllerCompatibilityTest, NoScreensCountAsMissingPermission) {
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.world().setScreens({});
    h.start();
    EXPECT_EQ(c().backdropStatus(), Status::needsAccessibility);
    EXPECT_FALSE(c().geometryInFlight());
}

TEST_F(ControllerCompatibilityTest, AnUnreadableFocusedWindowReportsNoWindow) {
    const qint32 editor =
        launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.world().setAXOverride(OmbryAXElement::application(editor), OmbryAX::focusedWindow,
                            OmbryAXResult{OmbryAXError::cannotComplete, {}});
    h.start();
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::compatibility));
}

TEST_F(ControllerCompatibilityTest, CompanionWindowsAreClearOnlyWhileACompanionIsInFront) {
    h.store().setStringArray(QStringLiteral("companionApps"),
                             {QStringLiteral("org.example.Browser"),
                              QStringLiteral("org.example.Notes"),
                              QStringLiteral("org.example.Editor")});
    const QRectF browser(0, 0, 500, 400), notes(600, 0, 400, 300), player(1000, 500, 400, 300);
    const QRectF editor(200, 300, 900, 600);
    launchWithWindow(QStringLiteral("org.example.Browser"), browser, false);
    launchWithWindow(QStringLiteral("org.example.Notes"), notes, false);
    const qint32 playerPID = launchWithWindow(QStringLiteral("org.example.Player"), player, false);
    launchWithWindow(QStringLiteral("org.example.Editor"), editor);
    h.start();
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
    EXPECT_EQ(holes(), (QList<QRectF>{editor, browser, notes}));

    // The lock on an application that is not a companion clears only its own
    // window.
    c().setIsEnabled(false);
    h.world().activateApplication(playerPID);
    h.runPending();
    c().setIsEnabled(true);
    ASSERT_TRUE(h.waitForSample());
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().pinnedWindow()->pid, playerPID);
    EXPECT_EQ(holes(), QList<QRectF>{player});
}

TEST_F(ControllerCompatibilityTest, WholeApplicationClearingKeepsEveryWindowOfTheLockedApp) {
    h.store().setBool(QStringLiteral("wholeAppFocus"), true);
    const QRectF back(700, 100, 600, 500), front(100, 100, 800, 600);
    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    h.openWindow(editor, back, QStringLiteral("Back"));
    h.openWindow(editor, front, QStringLiteral("Front"));
    h.start();
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(holes(), (QList<QRectF>{front, back}));

    c().setWholeAppFocus(false);
    ASSERT_TRUE(h.waitForSample());
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(holes(), QList<QRectF>{front});
}

// A dialog of the locked application is cut out whole, with the window it
// belongs to, whether that window or the dialog has the focus; overlapping
// holes stay clear where they overlap (the overlay unites them).
TEST_F(ControllerCompatibilityTest, DialogsOfTheLockedApplicationAreCutOutWhole) {
    const QRectF main(100, 100, 800, 600), other(1000, 100, 500, 400);
    const QRectF dialogFrame(600, 300, 500, 350); // overlaps main and sticks out
    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    h.openWindow(editor, other, QStringLiteral("Other"));
    const qint64 mainWindow = h.openWindow(editor, main, QStringLiteral("Main"));
    h.start();
    ASSERT_TRUE(h.waitForSample());
    ASSERT_EQ(holes(), QList<QRectF>{main});

    SimulatedWorld::WindowOptions options;
    options.layer = 8;
    options.parentNumber = mainWindow;
    h.world().openWindow(editor, dialogFrame, QStringLiteral("Open File"), options);
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    // The dialog is in front and has the focus: it and its window are clear,
    // the application's other ordinary window is not.
    EXPECT_EQ(holes(), (QList<QRectF>{dialogFrame, main}));
    EXPECT_EQ(c().pinnedWindow()->id, mainWindow);
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
}

TEST_F(ControllerCompatibilityTest, ACoveredBackdropIsNotReportedAsCompatibility) {
    launchWithWindow(QStringLiteral("org.example.Editor"), QRectF(100, 100, 800, 600));
    h.start();
    ASSERT_TRUE(h.waitForSample());
    ASSERT_EQ(c().backdropStatus(), Status::compatibility);

    h.desktop().overlayFactory().setFloatingWindowsCovered(true);
    h.world().setWindowTitle(c().pinnedWindow()->id, QStringLiteral("changed"));
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::orderingUnavailable);

    h.desktop().overlayFactory().setFloatingWindowsCovered(false);
    h.world().setWindowTitle(c().pinnedWindow()->id, QStringLiteral("again"));
    h.advance(0.04);
    ASSERT_TRUE(h.waitForSample());
    EXPECT_EQ(c().backdropStatus(), Status::compatibility);
}

} // namespace
