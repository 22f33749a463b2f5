// The stationary backdrop: placement, the order check, the back-off, screens
// and styles, on the simulated desktop in virtual time.
#include "OverlayPrinters.h"

#include "overlay/OmbryLayerRules.h"
#include "overlay/OverlayCoordinator.h"
#include "platform/sim/SimulatedDesktop.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using Status = OmbryBackdropStatus;

/// Long enough for the check and its second look.
constexpr double checkTime = 2 * OverlayCoordinator::verificationDelay + 0.01;

// The frost value is the one thing a caller can vary, so two calls with the same argument are
// interchangeable, while frosted(0.9) differs from frosted() in a single field. The back-off and
// re-style tests rely on that one difference being enough to count as a new style.
BackdropConfiguration frosted(double frost = 0.6) {
    return BackdropConfiguration(BackdropMode::frost, QStringLiteral("#B99F84"), 0.3, frost,
                                 FrostTone::automatic, GlassDepth::frosted);
}

// Gives each test one application with one window, a coordinator on the simulated desktop, and a
// record of every status that coordinator reports. Nothing happens by itself: delayed checks run
// when a test advances the virtual clock.
class OverlayCoordinatorTest : public ::testing::Test {
protected:
    OverlayCoordinatorTest()
        : editor(world().launchApplication(QStringLiteral("org.example.Editor"),
                                           QStringLiteral("Editor"), OmbryActivationPolicy::regular,
                                           true)),
          doc(world().openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Doc"))) {
        makeCoordinator();
    }

    void makeCoordinator() {
        // The appearance is handed over as a callback that reads the field, so a test can change
        // the field and have it seen at the next update without building a new coordinator.
        coordinator =
            std::make_unique<OverlayCoordinator>(desktop.platform(), [this] { return appearance; });
        // Statuses are kept in order and with repeats, so a test can compare the whole sequence
        // and notice an extra report. Tests clear the list to look at one phase alone.
        coordinator->setOnStatus([this](Status s) { statuses.append(s); });
    }

    SimulatedWorld& world() { return desktop.world(); }

    QList<SimulatedOverlayWindow*> panels() const { return desktop.overlayWindows(); }

    // An empty list counts as not visible, so a backdrop that was never created cannot pass as
    // shown. One hidden panel among several also gives false.
    bool allPanelsVisible() const {
        for (auto* p : panels()) {
            if (!p->isVisible()) {
                return false;
            }
        }
        return !panels().isEmpty();
    }

    /// Places the backdrop behind window and runs the order check.
    void placeAndVerify(qint64 window, const BackdropConfiguration& config = frosted()) {
        coordinator->update(window, config);
        // The verdict comes from a delayed check, so the time has to move after update. This span
        // covers the two looks given to one ordering request, but not a full round through several
        // ordering methods.
        desktop.advance(checkTime);
    }

    /// A window of another application, opened in front and then sent behind
    /// the editor's window by activating the editor again.
    qint64 openMailWindowBehind() {
        const qint32 mail =
            world().launchApplication(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
        const qint64 inbox = world().openWindow(mail, QRectF(50, 50, 900, 700));
        // Activation brings the editor's windows back in front, which leaves the mail window below
        // the document, where a backdrop lowered to the very bottom ends up behind it.
        world().activateApplication(editor);
        return inbox;
    }

    // Declared before editor and doc because their initialisers already use the simulated world,
    // and members are built in the order of declaration.
    SimulatedDesktop desktop;
    qint32 editor;
    qint64 doc;
    // The mode is automatic, so the light system scheme decides the look until a test changes one
    // of the two.
    OmbryOverlayAppearance appearance{OmbryAppearanceMode::automatic, OmbryColorScheme::light};
    QList<Status> statuses;
    // Declared last, so it is destroyed first, while the desktop it works on and the list its
    // callback appends to still exist.
    std::unique_ptr<OverlayCoordinator> coordinator;
};

TEST_F(OverlayCoordinatorTest, HonouredPlacementIsReportedActiveAfterTheCheck) {
    coordinator->update(doc, frosted());
    // The first status is reported from within update, before any time has passed; the verdict can
    // only follow later.
    EXPECT_EQ(statuses, QList<Status>{Status::applying});
    ASSERT_EQ(panels().size(), 1);
    SimulatedOverlayWindow* panel = panels().first();
    EXPECT_EQ(panel->title(), QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
    EXPECT_EQ(panel->frame(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(panel->kind(), OverlayWindowKind::stationary);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->style());
    EXPECT_EQ(*panel->style(), OmbryLayerRules::style(frosted(), appearance));
    // The order runs from front to back, so the document's index plus one means directly behind it
    // with nothing in between.
    EXPECT_EQ(world().stackingOrder().indexOf(panel->windowNumber()),
              world().stackingOrder().indexOf(doc) + 1);

    // The steps of 0.07 and 0.01 seconds bracket the delay: no verdict may exist at 0.07, and it
    // has to be there at 0.08. A changed delay constant would need these numbers changed too.
    desktop.advance(0.07);
    EXPECT_EQ(statuses, QList<Status>{Status::applying}) << "checked too early";
    desktop.advance(0.01);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    EXPECT_FALSE(coordinator->hasPendingVerification());
}

// One way the window manager can treat the request, the windows around it, and the verdict the
// check should reach.
struct AnswerCase {
    const char* name;
    SimulatedOrderingAnswer answer;
    // Puts a window of a second application behind the focused one. It can turn the verdict
    // around: lowering to the bottom is accepted without such a window and refused with one.
    bool otherApplicationWindow;
    Status expected;
};

TEST_F(OverlayCoordinatorTest, CheckJudgesTheWindowManagersAnswer) {
    const AnswerCase cases[] = {
        {"honoured", SimulatedOrderingAnswer::honour, true, Status::active},
        {"ignored: shown in front of the window", SimulatedOrderingAnswer::ignore, false,
         Status::orderingUnavailable},
        {"lowered to the bottom, nothing between", SimulatedOrderingAnswer::lowerToBottom, false,
         Status::active},
        {"lowered to the bottom behind another application's window",
         SimulatedOrderingAnswer::lowerToBottom, true, Status::orderingUnavailable},
        {"another application's window slipped in", SimulatedOrderingAnswer::slipInBetween, true,
         Status::orderingUnavailable},
        {"left out of the window list, in place on the server", SimulatedOrderingAnswer::unlisted,
         false, Status::active},
    };
    for (const auto& c : cases) {
        // Every row gets its own desktop and coordinator, so no stacking order, remembered refusal
        // or ordering method carries over from the row before.
        SimulatedDesktop fresh;
        SimulatedWorld& w = fresh.world();
        const qint32 app =
            w.launchApplication(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"),
                                OmbryActivationPolicy::regular, true);
        const qint64 focused = w.openWindow(app, QRectF(100, 100, 800, 600));
        // A second window of the focused application never counts against it.
        w.openWindow(app, QRectF(300, 300, 400, 300));
        // The sibling window was opened later and lies in front, so the focused window is raised
        // again to be the one the backdrop is judged against.
        w.raiseWindow(focused);
        if (c.otherApplicationWindow) {
            const qint32 mail =
                w.launchApplication(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
            w.openWindow(mail, QRectF(0, 0, 900, 700));
            w.activateApplication(app);
            // Activating the application concerns all its windows; raising this one settles which
            // of the two is on top.
            w.raiseWindow(focused);
        }
        w.setOrderingAnswer(c.answer);

        QList<Status> reports;
        OverlayCoordinator overlay(fresh.platform(), [this] { return appearance; });
        overlay.setOnStatus([&reports](Status s) { reports.append(s); });
        overlay.update(focused, frosted());
        fresh.advance(checkTime);

        // Exactly two reports are allowed. A second look before a refusal is internal and must not
        // show up as another status.
        EXPECT_EQ(reports, (QList<Status>{Status::applying, c.expected})) << c.name;
        const bool rejected = c.expected != Status::active;
        // The window number is held in one of two places: a refusal stores it as the rejected
        // anchor and leaves the last anchor at 0, and an accepted placement does the reverse.
        EXPECT_EQ(overlay.rejectedAnchorID(), rejected ? focused : 0) << c.name;
        EXPECT_EQ(overlay.lastAnchorID(), rejected ? 0 : focused) << c.name;
        for (auto* panel : fresh.overlayWindows()) {
            EXPECT_EQ(panel->isVisible(), !rejected) << c.name << ": refused panels are hidden";
        }
    }
}

TEST_F(OverlayCoordinatorTest, RepeatedUpdateForThePlacedWindowDoesNothing) {
    placeAndVerify(doc);
    // The world and the panel keep running totals, so the values after the first placement serve
    // as the baseline for the second update.
    const int requests = world().orderingRequests().size();
    const int styles = panels().first()->styleApplyCount();
    statuses.clear();

    coordinator->update(doc, frosted());
    // A full second is many times the check delay, so a check wrongly scheduled by the repeated
    // update would have reported by now.
    desktop.advance(1);

    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(world().orderingRequests().size(), requests);
    EXPECT_EQ(panels().first()->styleApplyCount(), styles);
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 1);
}

// An update for the window already placed is normally skipped. Two things lift that: an explicit
// reorder request, and a panel that is no longer visible. Each has to lead to a complete new round
// of applying and verdict.
TEST_F(OverlayCoordinatorTest, ReorderRequestOrHiddenPanelsOrderAgainForTheSameWindow) {
    placeAndVerify(doc);
    statuses.clear();

    coordinator->requestReorder();
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));

    statuses.clear();
    // The panel is hidden without the coordinator being told, so remembering the window number is
    // not enough to decide that the backdrop is still in place.
    panels().first()->orderOut(); // the window manager unmapped it
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    EXPECT_TRUE(allPanelsVisible());
}

// The lock moved to another window (or the settings applied): the backdrop
// goes from behind one window to behind the other without being hidden in
// between, which would show the whole desktop bare for a moment.
TEST_F(OverlayCoordinatorTest, RetriedPlacementKeepsTheBackdropShownUntilItMoves) {
    const qint64 notes = world().openWindow(editor, QRectF(200, 200, 500, 400));
    placeAndVerify(doc);
    ASSERT_TRUE(allPanelsVisible());
    statuses.clear();

    // Forgets the placement but leaves the panels on screen, unlike hide. The visibility is tested
    // after each step because a short gap would be missed by a test at the end.
    coordinator->retryPlacement();
    EXPECT_TRUE(allPanelsVisible());
    coordinator->update(notes, frosted());
    EXPECT_TRUE(allPanelsVisible());
    desktop.advance(checkTime);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    // The count stays at 1 because the existing panel is moved behind the other window and not
    // replaced by a new one.
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 1);
}

TEST_F(OverlayCoordinatorTest, BackOffAfterARefusalAndItsEndings) {
    world().setOrderingAnswer(SimulatedOrderingAnswer::ignore);
    placeAndVerify(doc);
    ASSERT_EQ(statuses.last(), Status::orderingUnavailable);
    // From here the window manager would honour a request, so a refusal in the next step can come
    // only from the back-off and not from a fresh attempt.
    world().setOrderingAnswer(SimulatedOrderingAnswer::honour);
    const int requests = world().orderingRequests().size();

    // Within the back-off: the same window and style are refused at once.
    statuses.clear();
    // The waits of 2.4 and then 0.1 seconds bracket the end of the back-off: the first update
    // falls inside it, the second after it.
    desktop.advance(2.4);
    coordinator->update(doc, frosted());
    // The refusal is reported inside update, without applying before it, because no request was
    // sent and there is nothing to check.
    EXPECT_EQ(statuses, QList<Status>{Status::orderingUnavailable});
    EXPECT_EQ(world().orderingRequests().size(), requests);
    EXPECT_FALSE(panels().first()->isVisible());

    // After it: tried again.
    statuses.clear();
    desktop.advance(0.1);
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
}

TEST_F(OverlayCoordinatorTest, RefusedRequestIsAskedTheOtherWaysAndTheHonouredWayGoesFirstLater) {
    using Method = OmbryOrderingMethod;
    // A window manager that lowers the backdrop to the very bottom when asked
    // directly (behind the mail window: refused), and honours only the second
    // way.
    openMailWindowBehind();
    world().setOrderingMethods(ombryAllOrderingMethods());
    world().setOrderingAnswer(SimulatedOrderingAnswer::lowerToBottom);
    world().setOrderingAnswer(Method::raiseBackdropThenWindow, SimulatedOrderingAnswer::honour);

    // This span is used up by the first way, which is looked at twice. The second way has been
    // requested by the end of it, but its own check is still to come, hence the lone applying.
    placeAndVerify(doc);
    EXPECT_EQ(statuses, QList<Status>{Status::applying}) << "the first refusal is not the verdict";
    // The panels stay shown while the ways are tried in turn; they are hidden once the last one
    // has failed.
    EXPECT_TRUE(allPanelsVisible());
    desktop.advance(checkTime);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    // Each way is asked once: the second look at the first way repeats the check, not the request.
    EXPECT_EQ(world().orderingRequestMethods(),
              (QList<Method>{Method::restackBelow, Method::raiseBackdropThenWindow}));
    EXPECT_EQ(world().stackingOrder().indexOf(panels().first()->windowNumber()),
              world().stackingOrder().indexOf(doc) + 1);
    EXPECT_EQ(coordinator->honouredMethod(), Method::raiseBackdropThenWindow);

    // From now on the way that worked is asked first, and alone.
    statuses.clear();
    coordinator->requestReorder();
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    // Two requests from the first round and one now make 3. Had the remembered way not been used,
    // the direct request would have come first and the total would be 4.
    EXPECT_EQ(world().orderingRequestMethods().size(), 3);
    EXPECT_EQ(world().orderingRequestMethods().last(), Method::raiseBackdropThenWindow);

    // Rebuilt for another window manager, which honours the direct request
    // and lowers the rest: every way is asked again in its fixed order, so
    // the first one is placed at once instead of the old way being refused.
    world().setOrderingAnswer(SimulatedOrderingAnswer::lowerToBottom);
    world().setOrderingAnswer(Method::restackBelow, SimulatedOrderingAnswer::honour);
    // Drops the remembered method together with the panels, since what one window manager honoured
    // says nothing about the next.
    coordinator->rebuildScreens();
    EXPECT_FALSE(coordinator->honouredMethod().has_value());
    statuses.clear();
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    EXPECT_EQ(world().orderingRequestMethods().last(), Method::restackBelow);
    EXPECT_EQ(coordinator->honouredMethod(), Method::restackBelow);
}

// Follows a window manager that refuses everything through the first full round, the
// single-request retries after it, and the moment it starts to honour one of the ways.
TEST_F(OverlayCoordinatorTest, EveryWayRefusedIsRejectedOnceAndRetriedOneWayAfterTheBackOff) {
    world().setOrderingMethods(ombryAllOrderingMethods());
    world().setOrderingAnswer(SimulatedOrderingAnswer::ignore);

    // The first way gets a second look; the others one each.
    coordinator->update(doc, frosted());
    // There are four ways. The first takes two looks and the other three one each, which makes
    // five checks, so the first four must leave the status at applying and the fifth brings the
    // refusal.
    for (int check = 1; check < 5; ++check) {
        desktop.advance(OverlayCoordinator::verificationDelay);
        EXPECT_EQ(statuses, QList<Status>{Status::applying}) << "check " << check;
    }
    desktop.advance(OverlayCoordinator::verificationDelay);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::orderingUnavailable}));
    EXPECT_EQ(world().orderingRequestMethods(), ombryAllOrderingMethods());
    EXPECT_FALSE(panels().first()->isVisible());
    EXPECT_FALSE(coordinator->honouredMethod().has_value());

    // After the back-off a window manager that honours nothing sees one
    // request, not the whole round again.
    statuses.clear();
    // The refusal came with the last check, so a wait of the full back-off is needed before an
    // update is accepted again.
    desktop.advance(OverlayCoordinator::rejectionBackoff);
    placeAndVerify(doc);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::orderingUnavailable}));
    // Four requests from the first round plus this single retry make 5.
    EXPECT_EQ(world().orderingRequestMethods().size(), 5);

    // Each later retry asks the next way: a window manager that refused
    // every way while busy (one taking over the screen) and honours the
    // last one now is placed within one turn of the ways.
    const QList<OmbryOrderingMethod> ways = ombryAllOrderingMethods();
    world().setOrderingAnswer(ways.last(), SimulatedOrderingAnswer::honour);
    // The retry above took the first turn, so the loop starts at index 1. With four ways it runs
    // three times, asking ways[1], ways[2] and ways[3], and the last of these is the one now
    // honoured.
    for (qsizetype retry = 1; retry < ways.size(); ++retry) {
        statuses.clear();
        desktop.advance(OverlayCoordinator::rejectionBackoff);
        placeAndVerify(doc);
        EXPECT_EQ(world().orderingRequestMethods().last(), ways[retry]) << "retry " << retry;
    }
    // The list is cleared on each pass, so it holds the reports of the last retry alone.
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    EXPECT_EQ(coordinator->honouredMethod(), ways.last());
}

TEST_F(OverlayCoordinatorTest, BackOffEndsAtOnceForAnotherWindowStyleRetryOrScreens) {
    const qint64 notes = world().openWindow(editor, QRectF(200, 200, 500, 400));
    // The second window was opened in front of the document, which is raised again so that it is
    // the top window when its placement is refused.
    world().raiseWindow(doc);

    // One event that should lift the back-off early. The before step runs inside the back-off,
    // then update is called with this window and configuration; either the step or a changed
    // argument ends it.
    struct Ending {
        const char* name;
        std::function<void()> before;
        qint64 window;
        BackdropConfiguration config;
    };
    const Ending endings[] = {
        {"another window", [] {}, notes, frosted()},
        {"a style change", [] {}, doc, frosted(0.9)},
        {"retryPlacement", [this] { coordinator->retryPlacement(); }, doc, frosted()},
        {"rebuildScreens", [this] { coordinator->rebuildScreens(); }, doc, frosted()},
    };
    for (const auto& e : endings) {
        // Hidden first: panels left below another window could already
        // stand where the ignored request would have put them.
        coordinator->hide();
        // Clears what the row before left behind, so the refusal set up next comes from a real
        // attempt and not from an old state.
        coordinator->retryPlacement();
        world().setOrderingAnswer(SimulatedOrderingAnswer::ignore);
        placeAndVerify(doc);
        ASSERT_EQ(coordinator->rejectedAnchorID(), doc) << e.name;
        world().setOrderingAnswer(SimulatedOrderingAnswer::honour);

        statuses.clear();
        // Half a second is well inside the back-off, so the update is let through because of the
        // row's event and not because time ran out.
        desktop.advance(0.5);
        e.before();
        coordinator->update(e.window, e.config);
        // A back-off still in force would have reported orderingUnavailable here without sending a
        // request.
        EXPECT_EQ(statuses, QList<Status>{Status::applying}) << e.name;
        // The old refusal is forgotten as soon as the new attempt starts, not when its check
        // succeeds.
        EXPECT_EQ(coordinator->rejectedAnchorID(), 0) << e.name;
        EXPECT_TRUE(allPanelsVisible()) << e.name;
        desktop.advance(checkTime);
        EXPECT_EQ(statuses.last(), Status::active) << e.name;
    }
}

TEST_F(OverlayCoordinatorTest, StaleOrCancelledChecksReportNothing) {
    const qint64 notes = world().openWindow(editor, QRectF(200, 200, 500, 400));

    // The anchor changes within the delay: only the second check reports.
    coordinator->update(doc, frosted());
    // Traced from the first update: the anchor changes at 0.03, the first check would fall due by
    // 0.08 and must stay silent, and the check for the second window falls due by 0.11, where the
    // one verdict appears.
    desktop.advance(0.03);
    coordinator->update(notes, frosted());
    desktop.advance(0.05);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::applying}));
    desktop.advance(0.03);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::applying, Status::active}));

    // Hidden before the check.
    statuses.clear();
    // The window is already placed, so without this request the update would do nothing and there
    // would be no pending check for hide to cancel.
    coordinator->requestReorder();
    coordinator->update(notes, frosted());
    coordinator->hide();
    desktop.advance(1);
    // Hiding is the caller's own decision and produces no status, so the list ends with applying
    // and no verdict follows.
    EXPECT_EQ(statuses, QList<Status>{Status::applying});
    EXPECT_FALSE(panels().first()->isVisible());

    // The coordinator is destroyed before the check.
    statuses.clear();
    // Hide gave up the placement, so the same window is placed afresh here and a check is pending
    // when the coordinator goes away.
    coordinator->update(notes, frosted());
    coordinator.reset();
    // A check that outlived its owner would run now, on a destroyed object. The single applying
    // shows that none did.
    desktop.advance(1);
    EXPECT_EQ(statuses, QList<Status>{Status::applying});
    EXPECT_TRUE(desktop.overlayWindows().isEmpty()) << "windows are closed with their owner";
}

TEST_F(OverlayCoordinatorTest, WindowGoneOrListUnreadableAtTheCheckHidesWithNoWindow) {
    coordinator->update(doc, frosted());
    // Closed after the request and before the check, so the loss is discovered by the check
    // itself.
    world().closeWindow(doc);
    desktop.advance(checkTime);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::noWindow}));
    EXPECT_FALSE(panels().first()->isVisible());
    EXPECT_EQ(coordinator->lastAnchorID(), 0);

    // The first window is gone for good, so the second half needs a new one to anchor to.
    const qint64 other = world().openWindow(editor, QRectF(100, 100, 800, 600));
    statuses.clear();
    coordinator->update(other, frosted());
    // Here the window still exists but the list cannot be read. The check cannot tell this from a
    // closed window and ends the same way.
    world().setWindowListFails(true);
    desktop.advance(checkTime);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::noWindow}));
    // Counting this as a refusal would start the back-off and delay the backdrop for a window that
    // was never refused.
    EXPECT_EQ(coordinator->rejectedAnchorID(), 0) << "a vanished window is no refusal";
}

TEST_F(OverlayCoordinatorTest, OnlyHidesForWindowNumbersBelowOne) {
    placeAndVerify(doc);
    statuses.clear();
    // Zero is the edge just below the first valid number and -5 stands for the negatives. The
    // second pass runs with the panel already hidden, so hiding twice has to do no harm.
    for (const qint64 number : {qint64(0), qint64(-5)}) {
        coordinator->update(number, frosted());
        EXPECT_TRUE(statuses.isEmpty());
        EXPECT_FALSE(panels().first()->isVisible());
        EXPECT_EQ(coordinator->lastAnchorID(), 0);
    }
    // The panel is only hidden, not destroyed, so it can be used again for the next window.
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 1);
}

TEST_F(OverlayCoordinatorTest, OnePanelPerUsableScreenTitledByItsOrigin) {
    // The first rectangle of each entry decides: the last screen has an empty second one and still
    // gets a panel. Its origin of 1920.7 and -300.9 becomes 1920 and -300 in the title.
    world().setScreens({
        {QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1050)},
        {QRectF(-1440, 0, 1440, 900), QRectF(-1440, 0, 1440, 900)},
        {QRectF(1920, -0.5, 0, 1080), {}}, // no width: skipped
        {QRectF(1920.7, -300.9, 1280, 1024), {}},
    });
    placeAndVerify(doc);
    ASSERT_EQ(panels().size(), 3);
    EXPECT_EQ(panels()[0]->title(), QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
    EXPECT_EQ(panels()[1]->title(), QStringLiteral("ULVENOR_OMBRY_BACKDROP_-1440_0"));
    EXPECT_EQ(panels()[2]->title(), QStringLiteral("ULVENOR_OMBRY_BACKDROP_1920_-300"));
    EXPECT_EQ(panels()[1]->frame(), QRectF(-1440, 0, 1440, 900));
    EXPECT_EQ(statuses.last(), Status::active) << "every panel found behind the window";

    // A screen plugged in: every panel is replaced.
    QList<qint64> before;
    // Window numbers are noted instead of pointers, because the old panels are destroyed when the
    // set is replaced.
    for (auto* panel : panels()) {
        before.append(panel->windowNumber());
    }
    world().addScreen({QRectF(0, 1080, 1920, 1080), QRectF(0, 1080, 1920, 1080)});
    statuses.clear();
    // The window and style are the same as before, yet the update is not skipped: a changed set of
    // screens is noticed without a call to rebuildScreens.
    placeAndVerify(doc);
    EXPECT_EQ(panels().size(), 4);
    for (auto* panel : panels()) {
        EXPECT_FALSE(before.contains(panel->windowNumber()));
        // The style signature did not change, but new panels start unpainted, so replacing them
        // has to include painting them.
        ASSERT_TRUE(panel->style());
    }
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
}

TEST_F(OverlayCoordinatorTest, TitleTruncatesTowardZero) {
    // The negative fractions tell truncation from rounding down: -0.5 becomes 0 and not -1, and
    // -1080.99 becomes -1080 and not -1081.
    const std::pair<QRectF, const char*> cases[] = {
        {QRectF(-1440, 0, 10, 10), "ULVENOR_OMBRY_BACKDROP_-1440_0"},
        {QRectF(-0.5, 10.9, 10, 10), "ULVENOR_OMBRY_BACKDROP_0_10"},
        {QRectF(2560.99, -1080.99, 10, 10), "ULVENOR_OMBRY_BACKDROP_2560_-1080"},
    };
    for (const auto& [frame, title] : cases) {
        EXPECT_EQ(OverlayCoordinator::title(frame), QString::fromUtf8(title));
    }
}

TEST_F(OverlayCoordinatorTest, NoUsableScreenHidesWithNoWindow) {
    placeAndVerify(doc);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each screen fails for a different reason: zero width, negative height, an origin that is not
    // a number, and infinite width. None may get a panel.
    world().setScreens({
        {QRectF(0, 0, 0, 1080), {}},
        {QRectF(0, 0, 1920, -1), {}},
        {QRectF(nan, 0, 1920, 1080), {}},
        {QRectF(0, 0, std::numeric_limits<double>::infinity(), 1080), {}},
    });
    statuses.clear();
    coordinator->update(doc, frosted());
    // With nowhere to put a panel no request is sent, so the outcome is reported at once without
    // applying before it.
    EXPECT_EQ(statuses, QList<Status>{Status::noWindow});
    EXPECT_FALSE(panels().first()->isVisible());

    world().setScreens({});
    // The update before left the old panel hidden; the rebuild removes it, which is why the panel
    // list is empty at the end.
    coordinator->rebuildScreens();
    statuses.clear();
    coordinator->update(doc, frosted());
    EXPECT_EQ(statuses, QList<Status>{Status::noWindow});
    EXPECT_TRUE(panels().isEmpty());
}

TEST_F(OverlayCoordinatorTest, RestylesOnlyWhenTheSignatureChanges) {
    placeAndVerify(doc);
    SimulatedOverlayWindow* panel = panels().first();
    EXPECT_EQ(panel->styleApplyCount(), 1);

    // The signature is equal, so the panel is left unpainted even though a new configuration
    // object was passed.
    coordinator->updateStyle(frosted());
    EXPECT_EQ(panel->styleApplyCount(), 1) << "same style";

    const int requests = world().orderingRequests().size();
    coordinator->updateStyle(frosted(0.2));
    EXPECT_EQ(panel->styleApplyCount(), 2);
    EXPECT_EQ(*panel->style(), OmbryLayerRules::style(frosted(0.2), appearance));
    EXPECT_EQ(world().orderingRequests().size(), requests) << "re-styling never re-orders";

    // A change of the system appearance or of the mode re-styles on update.
    appearance.systemScheme = OmbryColorScheme::dark;
    // The window is already placed and the configuration is unchanged; the new system scheme alone
    // alters the signature and causes the repaint.
    coordinator->update(doc, frosted(0.2));
    EXPECT_EQ(panel->styleApplyCount(), 3);
    EXPECT_DOUBLE_EQ(panel->style()->frostMist.background->red, 0.09);
    // The system scheme is still dark, so the light glass checked below shows that an explicit
    // mode wins over it.
    appearance.mode = OmbryAppearanceMode::light;
    coordinator->update(doc, frosted(0.2));
    EXPECT_EQ(panel->styleApplyCount(), 4);
    EXPECT_EQ(panel->style()->glassAppearance, OmbryGlassAppearance::light);

    // retryPlacement forgets the style: the next update paints again.
    coordinator->retryPlacement();
    coordinator->update(doc, frosted(0.2));
    // The configuration and appearance are those of the fourth paint, so the fifth happens solely
    // because the remembered signature was cleared.
    EXPECT_EQ(panel->styleApplyCount(), 5);
}

TEST_F(OverlayCoordinatorTest, UpdateStyleWithoutPanelsDoesNothing) {
    // No update has run yet and panels are first created there, so there is nothing to paint, and
    // a style alone must not bring up a backdrop.
    coordinator->updateStyle(frosted());
    EXPECT_TRUE(panels().isEmpty());
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(OverlayCoordinatorTest, ClicksOnTheBackdropReachTheHandlerOnce) {
    int clicks = 0;
    // The handler is set before any panel exists, so panels created later have to be connected to
    // it.
    coordinator->setOnBackdropClicked([&clicks] { ++clicks; });
    placeAndVerify(doc);
    EXPECT_TRUE(panels().first()->click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayCoordinatorTest, StylesSignatureNamesConfigurationAndAppearance) {
    const QString signature = OverlayCoordinator::styleSignature(
        frosted(), {OmbryAppearanceMode::dark, OmbryColorScheme::light});
    // The parts follow a fixed order: configuration key, system scheme, then mode. With both in
    // the signature, a change of either one leads to a repaint.
    EXPECT_EQ(signature, frosted().cacheKey() + QStringLiteral(":light:Dark"));
}

} // namespace

TEST_F(OverlayCoordinatorTest, DeadWindowManagersStaleListNeverPassesABackdropOnTop) {
    placeAndVerify(doc);
    ASSERT_EQ(statuses.last(), Status::active);
    // The window manager dies: its last list stays on the root window, and
    // a backdrop shown again lands on top of everything.
    world().setWindowListFrozen(true);
    world().setOrderingAnswer(SimulatedOrderingAnswer::ignore);
    coordinator->hide();
    statuses.clear();

    coordinator->update(doc, frosted());
    // Four delays leave room for both looks of the check and some margin.
    desktop.advance(4 * OverlayCoordinator::verificationDelay);

    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_NE(statuses.last(), Status::active);
    // The last status alone would hide an active that was reported briefly and then withdrawn, so
    // the whole sequence is searched.
    EXPECT_FALSE(statuses.contains(Status::active));
    EXPECT_FALSE(allPanelsVisible()) << "the backdrop covers the locked window";
    EXPECT_EQ(world().serverStackingOrder(world().stackingOrder()).first(), doc);
}

TEST_F(OverlayCoordinatorTest, ServerOrderDecidesWhereTheListCannotTell) {
    // Placed below the window but missing from the window manager's list:
    // the server's order shows it in place.
    world().setOrderingAnswer(SimulatedOrderingAnswer::unlisted);
    placeAndVerify(doc);
    // Missing from the list counts neither as a refusal nor as a vanished window.
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
}

TEST_F(OverlayCoordinatorTest, BusyWindowManagerIsLookedAtTwiceBeforeARefusal) {
    // The window manager stacks the backdrop only after a tenth of a
    // second: the first look finds it on top, the second in place.
    world().setOrderingAnswer(SimulatedOrderingAnswer::honourLate);
    coordinator->update(doc, frosted());
    // The late stacking after 0.1 seconds falls between the first look, due by 0.08, and the
    // second one a delay later, so each advance runs exactly one look.
    desktop.advance(OverlayCoordinator::verificationDelay);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying}));
    desktop.advance(OverlayCoordinator::verificationDelay);
    EXPECT_EQ(statuses, (QList<Status>{Status::applying, Status::active}));
    EXPECT_EQ(coordinator->rejectedAnchorID(), 0);
    EXPECT_EQ(world().orderingRequests().size(), 1) << "waited instead of asking again";
}

TEST_F(OverlayCoordinatorTest, BackdropNotMappedYetIsWaitedForNotRefused) {
    struct Case {
        const char* name;
        double mappedAfter; // seconds; negative: never
        Status expected;
    };
    const Case cases[] = {
        {"mapped after a second", 1.0, Status::active},
        {"mapped just before the bound", OverlayCoordinator::placementWait - 0.1, Status::active},
        {"never mapped", -1, Status::unverified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same window, so the placement of the case before is forgotten first;
        // otherwise the update could be skipped.
        coordinator->retryPlacement();
        statuses.clear();
        const qsizetype requestsBefore = world().orderingRequests().size();
        // Switched on before the update, so the panel is still waiting to be mapped when the first
        // check looks for it.
        desktop.overlayFactory().setPlacementPending(true);
        coordinator->update(doc, frosted());
        if (c.mappedAfter >= 0) {
            desktop.advance(c.mappedAfter);
            // Several check delays have passed by now. A panel that is not mapped has no position
            // to judge, so the check goes on waiting instead of refusing.
            EXPECT_EQ(statuses, QList<Status>{Status::applying}) << "judged before it was mapped";
            desktop.overlayFactory().setPlacementPending(false);
        }
        // Runs past the longest wait and a few checks more. The mapped cases get their verdict
        // soon after mapping; the one that is never mapped gives up at the bound with unverified,
        // which is not a refusal.
        desktop.advance(OverlayCoordinator::placementWait +
                        4 * OverlayCoordinator::verificationDelay);
        EXPECT_EQ(statuses.last(), c.expected);
        // Waiting involves many looks but may end in one verdict only.
        EXPECT_EQ(statuses.count(c.expected), 1);
        EXPECT_EQ(world().orderingRequests().size() - requestsBefore, 1)
            << "waited instead of asking again";
        EXPECT_FALSE(coordinator->hasPendingVerification());
    }
    desktop.overlayFactory().setPlacementPending(false);
}
