// The locked window: automatic lock, keeping it in front, ignored
// applications, a window that goes missing and an application that quits.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include <gtest/gtest.h>

namespace {

using Status = OmbryBackdropStatus;

// Each test drives a controller through a simulated desktop: the fixture launches two
// applications, the test starts the controller, changes the world, then reads back the lock, the
// backdrop status, the front process and the stacking order. Time is virtual, so nothing falls due
// until a test calls advance; runPending delivers events already queued, and settleWorkers has to
// come before checks on raised windows. Stored settings are written before start, because the
// tests expect them to hold from the first lock on. Activation requests add up over a whole test,
// so expected counts are totals, not differences.
const QString editorID = QStringLiteral("org.example.Editor");
const QString mailID = QStringLiteral("org.example.Mail");

/// Mail with its inbox behind, the editor with its notes in front.
class ControllerLockTest : public ::testing::Test {
protected:
    // The order decides the starting state: the editor and its window come last and so end up in
    // front, which is why the tests expect notes to be locked on start. The two frames overlap, so
    // stacking matters between them.
    void SetUp() override {
        mail = h.launch(mailID, QStringLiteral("Mail"));
        inbox = h.openWindow(mail, QRectF(300, 200, 900, 700), QStringLiteral("Inbox"));
        editor = h.launch(editorID, QStringLiteral("Editor"));
        notes = h.openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
    }

    OmbryController& c() { return h.controller(); }

    /// After the locked notes window went for good: nothing stays locked on
    /// it, the mail window in front is locked and the backdrop stands behind
    /// it, and the editor is not brought back.
    void expectInboxLockedInstead() {
        // Refreshes directly so that the result does not depend on when the next monitor tick
        // falls. The ASSERT guards the dereference below it; in a helper it returns from the
        // helper alone, so a caller that adds steps after this call would still run them.
        c().refresh();
        ASSERT_TRUE(c().pinnedWindow().has_value());
        EXPECT_EQ(c().pinnedWindow()->id, inbox);
        EXPECT_FALSE(c().pinnedWindowUnavailable());
        h.advance(0.2);
        EXPECT_EQ(c().backdropStatus(), OmbryBackdropStatus::active);
        EXPECT_EQ(front(), mail);
        // A closed or quit window differs from a minimised one here: the lock moves on without a
        // single attempt to reactivate the editor.
        EXPECT_EQ(activationsOf(editor), 0);
    }
    // With no process in front this yields 0, so a comparison with a launched application fails
    // normally instead of reading an empty optional.
    qint32 front() { return h.world().frontmostPID().value_or(0); }
    // Counts requests since the harness was created. The cast gives an int, matching the literals
    // the tests compare it with.
    int activationsOf(qint32 pid) { return int(h.world().activationRequests().count(pid)); }

    ControllerHarness h;
    qint32 mail = 0;
    qint64 inbox = 0;
    qint32 editor = 0;
    qint64 notes = 0;
};

TEST_F(ControllerLockTest, StartPrintsTheStartLinesLocksTheFrontWindowAndPlacesTheBackdrop) {
    // Capture has to begin before start, since the lines are printed during that call. Reading the
    // captured text also ends the capture, so later output is not part of the comparison.
    testing::internal::CaptureStdout();
    h.start();
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(out, QStringLiteral("[OMBRY] Starting v0.4.8 – Expanded Tints\n"
                                  "[OMBRY] Menu-bar controls started; Accessibility granted: "
                                  "true\n"));

    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, notes);
    EXPECT_EQ(c().pinnedWindow()->displayName(), QStringLiteral("Editor — Notes"));
    EXPECT_EQ(c().currentAppName(), QStringLiteral("Editor"));
    EXPECT_TRUE(c().hasAccessibility());
    EXPECT_TRUE(c().hotkeyAvailable());
    // No virtual time has passed since start, so the lock already exists while the backdrop is
    // still being placed; the 0.1 s below lets it reach active.
    EXPECT_EQ(c().backdropStatus(), Status::applying);

    h.advance(0.1);
    EXPECT_EQ(c().backdropStatus(), Status::active);
    // The backdrop stands directly behind the locked window.
    const QList<qint64> order = h.world().stackingOrder();
    const auto panels = h.overlays(OverlayWindowKind::stationary);
    ASSERT_EQ(panels.size(), 1);
    EXPECT_TRUE(panels.first()->isVisible());
    // The stacking order runs from front to back, so a larger index is further behind: with notes
    // at 0 the panel must be at 1, with no other window in between.
    EXPECT_EQ(order.indexOf(panels.first()->windowNumber()), order.indexOf(notes) + 1);
    // Nothing needed restoring.
    EXPECT_TRUE(h.world().activationRequests().isEmpty());
}

// The second start must not repeat the setup. A second timer, hot key registration or set of
// workspace observers would show up as a count of 2, or as two refreshes for one screen change.
TEST_F(ControllerLockTest, StartTwiceOnlyRefreshes) {
    h.start();
    const quint64 refreshes = c().refreshCount();
    c().start();
    EXPECT_EQ(c().refreshCount(), refreshes + 1);
    EXPECT_EQ(h.desktop().scheduler().repeatingTimers().size(), 1);
    EXPECT_EQ(h.desktop().hotKey().registerCallCount(), 1);

    // One set of workspace registrations: a screen change refreshes once and
    // the backdrop is rebuilt for both screens.
    const quint64 before = c().refreshCount();
    // The new screen begins at x = 1920, to the right of the first, and needs a panel of its own,
    // hence two stationary overlays afterwards.
    h.world().addScreen({QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1000)});
    h.runPending();
    EXPECT_EQ(c().refreshCount(), before + 1);
    EXPECT_EQ(h.overlays(OverlayWindowKind::stationary).size(), 2);
}

TEST_F(ControllerLockTest, MonitorTimerRefreshesAtMostEveryFifthTickInStationaryMode) {
    h.start();
    const auto timers = h.desktop().scheduler().repeatingTimers();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_DOUBLE_EQ(timers.first().interval, 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(timers.first().tolerance, 0.005);

    // Another window's title changes on every tick: the monitor has work
    // on every tick, and refreshes on every fifth.
    int changes = 0;
    // Runs at the monitor's own interval, and the counter makes each title differ from the last.
    // Without a steady change the timer could go to sleep and the count below would measure
    // nothing.
    h.desktop().scheduler().scheduleRepeating(1.0 / 30.0, 0, [&] {
        h.world().setWindowTitle(inbox, QStringLiteral("Inbox (%1)").arg(++changes));
    });
    const quint64 before = c().refreshCount();
    h.advance(3.0); // 90 ticks
    // 90 ticks divided by 5 gives 18 refreshes. The count is taken as a difference because start
    // has already refreshed.
    EXPECT_EQ(c().refreshCount() - before, 18u);
}

// In stationary mode too, every refresh takes the changes the window system
// announced so far, without asking the server on the main thread (where
// another client flooding the server would hold it up), and the lock follows
// them.
TEST_F(ControllerLockTest, StationaryRefreshesTakeTheAnnouncedChanges) {
    h.start();
    h.advance(0.2);
    ASSERT_EQ(c().backdropStatus(), Status::active);
    h.world().setWindowFrame(notes, QRectF(400, 300, 800, 600));
    const int queries = h.world().windowListQueryCount();
    const int announcedOnly = h.world().announcedOnlyQueryCount();
    h.advance(0.3);
    c().refresh();
    EXPECT_GT(h.world().windowListQueryCount(), queries);
    EXPECT_EQ(h.world().announcedOnlyQueryCount() - announcedOnly,
              h.world().windowListQueryCount() - queries);
    EXPECT_EQ(c().backdropStatus(), Status::active);
    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, notes);
}

TEST_F(ControllerLockTest, SwitchingAwayBringsTheLockedWindowBackAtMostEvery055Seconds) {
    h.start();
    h.advance(0.1);
    ASSERT_EQ(c().backdropStatus(), Status::active);
    // Taken before the switch, so the later waits are measured from the first restoration and not
    // from the second switch.
    const OmbryTime switched = h.desktop().now();

    h.world().activateApplication(mail);
    h.runPending();
    EXPECT_EQ(front(), editor);
    EXPECT_EQ(activationsOf(editor), 1);
    // The activation is visible straight after the event, but the raise of the exact window is
    // checked only once the workers have finished.
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(h.world().raisedWindows(), QList<qint64>{notes});

    // A second switch soon after is left alone until 0.55 s have passed
    // since the restoration; the next refresh after that restores again.
    h.advance(0.3);
    h.world().activateApplication(mail);
    h.runPending();
    EXPECT_EQ(front(), mail);
    // Works out the remaining wait from the clock: 0.3 s have gone by, so about 0.2 s are left to
    // reach 0.5 s, just short of the 0.55 s limit.
    h.advance(switched + 0.5 - h.desktop().now());
    EXPECT_EQ(front(), mail);
    EXPECT_EQ(activationsOf(editor), 1);
    // Moves to 0.75 s after the first switch. That leaves 0.2 s beyond the limit, longer than the
    // five ticks (about 0.17 s) between refreshes, so one refresh is sure to fall inside it.
    h.advance(0.25);
    EXPECT_EQ(front(), editor);
    EXPECT_EQ(activationsOf(editor), 2);
    EXPECT_EQ(c().pinnedWindow()->id, notes);

    // The restoration re-places the backdrop behind the window.
    h.advance(0.2);
    EXPECT_EQ(c().backdropStatus(), Status::active);
}

TEST_F(ControllerLockTest, AnotherWindowOfTheLockedApplicationInFrontIsSentBack) {
    h.start();
    h.advance(0.1);
    // The editor stays the front application here, so comparing process ids would find nothing
    // wrong; the displaced window itself has to trigger the restoration.
    const qint64 draft = h.openWindow(editor, QRectF(50, 50, 700, 500), QStringLiteral("Draft"));
    c().refresh();
    EXPECT_EQ(activationsOf(editor), 1);
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(h.world().raisedWindows(), QList<qint64>{notes});
    EXPECT_EQ(h.world().stackingOrder().indexOf(notes), 0);
    EXPECT_NE(c().pinnedWindow()->id, draft);
}

/// A window that comes in front of the locked one and takes the focus: only
/// an ordinary window (of the locked application or another) takes the place
/// of the locked window; dialogs, panels and questions attached to it stay
/// in front, usable, and nothing is brought back.
struct FrontWindowCase {
    // Also becomes the last part of the generated test name, so it must be unique in the table and
    // hold only letters, digits or underscores.
    const char* name;
    /// The owner: the locked application, or a helper process.
    bool ownedByLockedApplication;
    /// The layer the window list gives it (8: a dialog or panel).
    qint64 layer;
    // Selects the window number passed as the parent when the window opens; none leaves that
    // option at its default.
    enum Parent { none, lockedWindow, otherApplicationsWindow } parent;
    bool bringsTheLockBack;
};

class ControllerFrontWindowTest : public ControllerLockTest,
                                  public ::testing::WithParamInterface<FrontWindowCase> {};

// Runs with exact window activation switched on. The one second of waiting is well past the 0.55 s
// limit between restorations, so a case that expects no activation is not merely seeing one held
// back.
TEST_P(ControllerFrontWindowTest, OnlyAnOrdinaryWindowInFrontBringsTheLockBack) {
    const FrontWindowCase& t = GetParam();
    h.world().setActivatesWindows(true);
    h.start();
    h.advance(0.1);
    ASSERT_EQ(c().backdropStatus(), Status::active);
    const qint32 owner = t.ownedByLockedApplication ? editor
                                                    : h.launch(QStringLiteral("org.example.Ask"),
                                                               QStringLiteral("Ask"), false);
    SimulatedWorld::WindowOptions options;
    options.layer = t.layer;
    if (t.parent == FrontWindowCase::lockedWindow) {
        options.parentNumber = notes;
    } else if (t.parent == FrontWindowCase::otherApplicationsWindow) {
        options.parentNumber = inbox;
    }
    const qint64 dialog = h.world().openWindow(owner, QRectF(200, 200, 400, 300),
                                               QStringLiteral("Question"), options);
    h.world().focusWindow(dialog);
    h.runPending();
    // Refreshes at once, so the decision about the new front window does not wait for a monitor
    // tick.
    c().refresh();
    ASSERT_TRUE(h.settleWorkers());
    h.advance(1.0);

    EXPECT_EQ(c().pinnedWindow()->id, notes);
    if (t.bringsTheLockBack) {
        EXPECT_EQ(front(), editor);
        // At least one and not exactly one, because the second that has passed leaves room for a
        // further restoration.
        EXPECT_GE(activationsOf(editor), 1);
        // The order is compared for ordinary windows alone. For the layer 8 case that brings the
        // lock back, just the front process and the activation are checked.
        if (t.layer == 0) {
            EXPECT_LT(h.world().stackingOrder().indexOf(notes),
                      h.world().stackingOrder().indexOf(dialog));
        }
    } else {
        EXPECT_EQ(front(), owner);
        EXPECT_EQ(activationsOf(editor), 0);
        EXPECT_EQ(h.world().stackingOrder().indexOf(dialog), 0);
        EXPECT_EQ(c().backdropStatus(), Status::active);
    }
}

// The table separates layer from attachment. Layer 0 brings the lock back whoever owns the window.
// At layer 8 the window may stay if the locked application owns it, or if another process attached
// it to the locked window; attached to the inbox instead, it brings the lock back.
INSTANTIATE_TEST_SUITE_P(
    Lock, ControllerFrontWindowTest,
    ::testing::Values(
        FrontWindowCase{"ordinaryWindowOfTheLockedApplication", true, 0, FrontWindowCase::none,
                        true},
        FrontWindowCase{"dialogOfTheLockedApplication", true, 8, FrontWindowCase::lockedWindow,
                        false},
        FrontWindowCase{"panelOfTheLockedApplication", true, 8, FrontWindowCase::none, false},
        FrontWindowCase{"questionAttachedByAnotherProcess", false, 8, FrontWindowCase::lockedWindow,
                        false},
        FrontWindowCase{"questionAttachedToAnotherApplication", false, 8,
                        FrontWindowCase::otherApplicationsWindow, true},
        FrontWindowCase{"ordinaryWindowOfAnotherProcess", false, 0, FrontWindowCase::none, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerLockTest, ABackdropRaisedOverTheLockedWindowGoesBehindItAgainAtOnce) {
    h.world().setActivatesWindows(true);
    h.start();
    h.advance(0.1);
    ASSERT_EQ(c().backdropStatus(), Status::active);
    const auto panels = h.overlays(OverlayWindowKind::stationary);
    ASSERT_EQ(panels.size(), 1);
    const qint64 panel = panels.first()->windowNumber();

    // A window switcher raises the backdrop: the screen is covered, and the
    // status says so until the backdrop is behind the window again.
    h.world().raiseWindow(panel);
    c().refresh();
    EXPECT_NE(c().backdropStatus(), Status::active);
    h.advance(0.2);
    const QList<qint64> order = h.world().stackingOrder();
    EXPECT_EQ(order.indexOf(notes), 0);
    EXPECT_EQ(order.indexOf(panel), order.indexOf(notes) + 1);
    EXPECT_EQ(c().backdropStatus(), Status::active);
    EXPECT_EQ(front(), editor);
}

/// How the locked window loses the front, for a workspace that can activate
/// one window exactly (X11): it comes back without a raise after it.
enum class FocusTaken { byAnotherApplication, byAnotherWindowOfTheLockedOne };

class ControllerExactActivationTest : public ControllerLockTest,
                                      public ::testing::WithParamInterface<FocusTaken> {};

// Both ways of losing the front must end alike: one activation puts notes at index 0, and the list
// of raised windows stays empty. Without setActivatesWindows, the same switch needs a separate
// raise of notes.
TEST_P(ControllerExactActivationTest, TheVeryWindowIsActivatedAndNeedsNoRaise) {
    h.world().setActivatesWindows(true);
    h.start();
    h.advance(0.1);
    ASSERT_EQ(c().backdropStatus(), Status::active);
    // Switching application sends an event that runPending delivers, while the new editor window
    // is picked up by a direct refresh.
    if (GetParam() == FocusTaken::byAnotherApplication) {
        h.world().activateApplication(mail);
        h.runPending();
    } else {
        h.openWindow(editor, QRectF(50, 50, 700, 500), QStringLiteral("Draft"));
        c().refresh();
    }
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(front(), editor);
    EXPECT_EQ(h.world().stackingOrder().indexOf(notes), 0);
    EXPECT_EQ(activationsOf(editor), 1);
    EXPECT_TRUE(h.world().raisedWindows().isEmpty());
    h.advance(0.2);
    EXPECT_EQ(c().backdropStatus(), Status::active);
}

INSTANTIATE_TEST_SUITE_P(Lock, ControllerExactActivationTest,
                         ::testing::Values(FocusTaken::byAnotherApplication,
                                           FocusTaken::byAnotherWindowOfTheLockedOne));

TEST_F(ControllerLockTest, NoRestorationWhileOurOwnWindowIsInFrontButAClickOnTheBackdropRestores) {
    h.start();
    h.advance(0.1);
    h.world().activateOwnApplication();
    h.runPending();
    // Longer than the 0.55 s limit, so the zero activations below show that no restoration was
    // wanted, not that one was still waiting.
    h.advance(1.0);
    EXPECT_EQ(front(), SimulatedWorld::ownPID);
    EXPECT_EQ(activationsOf(editor), 0);
    EXPECT_EQ(c().backdropStatus(), Status::active);

    const auto panels = h.overlays(OverlayWindowKind::stationary);
    ASSERT_EQ(panels.size(), 1);
    // The click must report that it was handled. It restores the editor even though our own
    // process is in front, the state that held restoration back until now.
    EXPECT_TRUE(panels.first()->click());
    h.runPending();
    EXPECT_EQ(activationsOf(editor), 1);
    EXPECT_EQ(front(), editor);
}

TEST_F(ControllerLockTest, IgnoredFrontApplicationIsNeverLockedAutomatically) {
    // Stored before start, because the front window is locked during start and the list has to be
    // known by then.
    h.store().setStringArray(QStringLiteral("ignoredApps"), {editorID});
    h.start();
    // Gives the monitor time for several refreshes, so a lock made late by a tick would be caught
    // as well as one made on start.
    h.advance(1.0);
    EXPECT_FALSE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    // Another application in front is locked as usual.
    h.world().activateApplication(mail);
    h.runPending();
    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, inbox);
}

// The ignore list is consulted when a lock is chosen, not while one is held. Switching off drops
// the lock; switching on looks at the front window again, finds the ignored editor and ends with
// no window.
TEST_F(ControllerLockTest, IgnoringTheLockedApplicationKeepsTheLockUntilSwitchedOffAndOn) {
    h.start();
    c().ignoreCurrentApp();
    EXPECT_TRUE(c().currentAppIsIgnored());
    EXPECT_EQ(c().pinnedWindow()->id, notes);

    c().toggleEnabled();
    EXPECT_EQ(c().backdropStatus(), Status::paused);
    EXPECT_FALSE(c().pinnedWindow().has_value());
    c().toggleEnabled();
    EXPECT_FALSE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
}

TEST_F(ControllerLockTest, SwitchingOnLocksTheThenFrontmostWindow) {
    h.store().setBool(QStringLiteral("isEnabled"), false);
    h.start();
    EXPECT_EQ(c().backdropStatus(), Status::paused);
    EXPECT_FALSE(c().pinnedWindow().has_value());

    c().toggleEnabled();
    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, notes);
    // The toggle is written back to the store, so the value set to false above must now read true.
    EXPECT_EQ(h.store().values().value(QStringLiteral("isEnabled")), QJsonValue(true));

    c().toggleEnabled();
    EXPECT_FALSE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().backdropStatus(), Status::paused);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    // Changes the front application while paused. The next toggle must pick the inbox, which shows
    // that the earlier lock on notes is not remembered.
    h.world().activateApplication(mail);
    h.runPending();
    c().toggleEnabled();
    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, inbox);
    EXPECT_EQ(c().currentAppName(), QStringLiteral("Mail"));
}

TEST_F(ControllerLockTest, MinimisedWindowIsGivenUpOnThe19thRefreshAndTakenBackWhenItReturns) {
    h.start();
    h.advance(0.1);
    ASSERT_EQ(c().backdropStatus(), Status::active);

    h.world().setWindowMinimized(notes, true);
    // Calls refresh directly with the clock standing still, so no monitor tick adds to the count:
    // 18 misses are tolerated and the 19th, after the loop, gives the window up.
    for (int i = 1; i <= 18; ++i) {
        c().refresh();
        ASSERT_EQ(c().backdropStatus(), Status::active) << "refresh " << i;
    }
    EXPECT_FALSE(c().pinnedWindowUnavailable());
    c().refresh();
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
    EXPECT_TRUE(c().pinnedWindowUnavailable());
    // The lock itself survives; just its window is marked unavailable. That is what allows the
    // same window to be taken back further down.
    EXPECT_EQ(c().pinnedWindow()->id, notes);
    // Nothing to keep in front: the backdrop does not cover the desktop.
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    // Unavailable: no restoration and no other lock.
    h.world().activateApplication(mail);
    h.runPending();
    h.advance(1.0);
    EXPECT_EQ(front(), mail);
    EXPECT_EQ(activationsOf(editor), 0);
    EXPECT_EQ(c().pinnedWindow()->id, notes);
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);

    // The window comes back: the next refresh places the backdrop again.
    h.clearStatusHistory();
    h.world().focusWindow(notes);
    h.runPending();
    EXPECT_FALSE(c().pinnedWindowUnavailable());
    h.advance(0.1);
    EXPECT_EQ(c().backdropStatus(), Status::active);
    EXPECT_EQ(h.statusHistory(), (QList<Status>{Status::applying, Status::active}));
}

// Nothing is activated by hand: once the editor has quit, the mail window must be found in front
// and locked.
TEST_F(ControllerLockTest, QuittingTheLockedApplicationDropsTheLockAndFollowsTheFrontWindow) {
    h.start();
    h.advance(0.1);
    h.world().terminateApplication(editor);
    h.runPending();
    expectInboxLockedInstead();
}

TEST_F(ControllerLockTest, ClosingTheLockedWindowDropsTheLockAtOnceAndFollowsTheFrontWindow) {
    h.start();
    h.advance(0.1);
    h.world().closeWindow(notes);
    // Closing notes leaves the editor running, so Mail is brought forward explicitly to give the
    // controller a new front window to lock.
    h.world().activateApplication(mail);
    h.runPending();
    expectInboxLockedInstead();
}

TEST_F(ControllerLockTest, LastWindowGoneLeavesNoLockAndNoBackdrop) {
    h.start();
    h.advance(0.1);
    // Both applications end before the events are delivered, so the controller never gets to lock
    // the inbox in between.
    h.world().terminateApplication(mail);
    h.world().terminateApplication(editor);
    h.runPending();
    c().refresh();
    EXPECT_FALSE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));
    // Lets two seconds of ticks pass to show that the timer does not bring the backdrop back
    // later.
    h.advance(2.0);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));
    EXPECT_TRUE(h.world().activationRequests().isEmpty());
}

TEST_F(ControllerLockTest, ApplicationMarkedTerminatedIsNeitherKeptNorLockedAgain) {
    h.start();
    // Marks the process as ended but leaves it in front, so the controller has to check the mark
    // and cannot rely on the window having gone.
    h.world().markTerminated(editor);
    c().refresh();
    // The editor is still in front, but a terminated application is never
    // locked: no lock, no backdrop, no restoration.
    EXPECT_FALSE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().backdropStatus(), Status::noWindow);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));
    // Even a direct call to restore must send no activation, as there is no lock left to restore.
    c().restoreLockedFocus(true);
    EXPECT_TRUE(h.world().activationRequests().isEmpty());
}

TEST_F(ControllerLockTest, SelectingAWindowSwitchesOnLocksItAndBringsItForwardAtOnce) {
    h.store().setBool(QStringLiteral("isEnabled"), false);
    h.start();
    c().reloadFocusWindows();
    ASSERT_EQ(c().availableFocusWindows().size(), 2);
    EXPECT_EQ(c().availableFocusWindows().first().id, notes);
    // Held as a copy, so the choice stays valid if selecting it changes the list. The list runs
    // front to back: notes is first, which leaves the inbox at index 1.
    const OmbryWindowChoice inboxChoice = c().availableFocusWindows().at(1);

    c().selectFocusWindow(inboxChoice);
    EXPECT_TRUE(c().isEnabled());
    // Compares an optional with a plain value, which is true only when a lock exists and equals
    // the choice.
    EXPECT_EQ(c().pinnedWindow(), inboxChoice);
    EXPECT_EQ(front(), mail);
    EXPECT_EQ(c().currentAppName(), QStringLiteral("Mail"));
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(h.world().raisedWindows(), QList<qint64>{inbox});
    h.advance(0.1);
    EXPECT_EQ(c().backdropStatus(), Status::active);
}

// Builds its own harness without the fixture, whose two windows would otherwise take places in the
// list.
TEST(ControllerFocusWindows, ReloadKeepsTheThirtyFrontmostChoices) {
    ControllerHarness h;
    const qint32 app = h.launch(QStringLiteral("org.example.Many"), QStringLiteral("Many"));
    QList<qint64> numbers;
    for (int i = 0; i < 45; ++i) {
        // Each new window opens in front, so prepending keeps the numbers in front-to-back order.
        // Of the windows titled 0 to 44, the thirty kept are 44 down to 15, and the fifteen opened
        // first drop out.
        numbers.prepend(h.openWindow(app, QRectF(10 + i, 10, 400, 300), QString::number(i)));
    }
    h.controller().reloadFocusWindows();
    const auto& choices = h.controller().availableFocusWindows();
    ASSERT_EQ(choices.size(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(choices.at(i).id, numbers.at(i));
    }
}

} // namespace
