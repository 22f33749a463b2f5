// The simulated desktop itself: stacking, activation, notifications, the
// window manager's answers to overlay ordering, accessibility geometry and the
// injectable system services.
#include "platform/sim/SimulatedDesktop.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

// gtest finds PrintTo by argument-dependent lookup, so it must stand in QString's own namespace,
// the global one; moved into the unnamed namespace below it would not be found. With it, a failed
// comparison shows the text in quotes instead of gtest's generic rendering.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Gives the window numbers front to back, leaving out off-screen windows and desktop elements. A
// failed list comes back as an empty one, so a test about failure has to ask the port itself.
QList<qint64> listedNumbers(SimulatedDesktop& desktop) {
    QList<qint64> numbers;
    const auto rows = desktop.windowListPort().copyWindowList(
        WindowListPort::Option::onScreenOnly | WindowListPort::Option::excludeDesktopElements);
    for (const OmbryWindowListRow& row : rows.value_or(QList<OmbryWindowListRow>{})) {
        // The number is an optional field of the row; the dereference relies on the simulated
        // server filling it in for each listed window.
        numbers << *row.number;
    }
    return numbers;
}

// Each test starts from a new desktop on which two ordinary applications have been launched but
// neither activated, so nothing is in front. Their launch notifications are still queued when the
// test body begins.
class SimulatedWorldTest : public ::testing::Test {
protected:
    SimulatedWorldTest()
        : editor(world().launchApplication(QStringLiteral("org.example.Editor"),
                                           QStringLiteral("Editor"))),
          mail(world().launchApplication(QStringLiteral("org.example.Mail"),
                                         QStringLiteral("Mail"))) {}

    SimulatedWorld& world() { return desktop.world(); }

    // Has to stay declared before editor and mail: members are initialised in declaration order,
    // and the initialisers of those two call world(), which reaches into this object.
    SimulatedDesktop desktop;
    // Process identifiers, as returned by launchApplication; windows, activation and accessibility
    // elements are all addressed through them.
    qint32 editor;
    qint32 mail;
};

TEST_F(SimulatedWorldTest, StartsWithOwnAccessoryApplicationOneScreenAndNothingInFront) {
    // The fixture's desktop already has two launched applications, so the starting state is
    // checked on an untouched one.
    SimulatedDesktop fresh;
    OmbryPlatform platform = fresh.platform();
    EXPECT_EQ(platform.workspace.frontmostApplication(), std::nullopt);
    const auto own = platform.workspace.runningApplication(SimulatedWorld::ownPID);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bundleIdentifier, QStringLiteral("com.ulvenor.ombry"));
    EXPECT_EQ(own->activationPolicy, OmbryActivationPolicy::accessory);
    EXPECT_EQ(platform.workspace.currentProcessIdentifier(), SimulatedWorld::ownPID);
    ASSERT_EQ(platform.screens.screens().size(), 1);
    EXPECT_EQ(platform.screens.screens()[0].frame, QRectF(0, 0, 1920, 1080));
    EXPECT_TRUE(platform.accessibility.isProcessTrusted());
}

// The windows are opened as doc, inbox, palette, wallpaper, old. Layers decide first and the
// newest comes first within a layer, so the full list reads palette (3), old, inbox, doc (0),
// wallpaper (-20).
TEST_F(SimulatedWorldTest, WindowListIsFrontToBackWithLayersAndHidesOffScreenWindows) {
    const qint64 doc = world().openWindow(editor, QRectF(0, 0, 800, 600), QStringLiteral("Doc"));
    const qint64 inbox = world().openWindow(mail, QRectF(0, 0, 900, 700));
    // An absent alpha has to reach the row as absent, not as a default such as 1, which is checked
    // on row 0 below.
    const qint64 palette = world().openWindow(editor, QRectF(0, 0, 200, 300), QString(),
                                              {.layer = 3, .alpha = std::nullopt});
    const qint64 wallpaper = world().openWindow(editor, QRectF(0, 0, 1920, 1080), QString(),
                                                {.layer = -20, .desktopElement = true});
    const qint64 old = world().openWindow(mail, QRectF(0, 0, 900, 700));
    // Minimizing takes the window off screen without moving it in the stack: it drops out of the
    // filtered list but still stands at index 1 of the full one.
    world().setWindowMinimized(old, true);

    EXPECT_EQ(listedNumbers(desktop), (QList<qint64>{palette, inbox, doc}));
    // With no options set nothing is filtered, so the minimized window and the desktop element are
    // both included.
    const auto all = desktop.windowListPort().copyWindowList({});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 5);
    EXPECT_EQ(all->at(0).number, palette);
    EXPECT_EQ(all->at(0).alpha, std::nullopt);
    EXPECT_EQ(all->at(1).number, old);
    EXPECT_EQ(all->at(1).onScreen, false);
    EXPECT_EQ(all->at(4).number, wallpaper);

    const OmbryWindowListRow docRow = all->at(3);
    EXPECT_EQ(docRow.ownerPID, editor);
    EXPECT_EQ(docRow.name, QStringLiteral("Doc"));
    EXPECT_EQ(docRow.ownerName, QStringLiteral("Editor"));
    EXPECT_EQ(docRow.bounds, QRectF(0, 0, 800, 600));
    EXPECT_EQ(docRow.layer, 0);

    // A failing window list is reported as nullopt, which callers can tell apart from a list with
    // no windows.
    world().setWindowListFails(true);
    EXPECT_EQ(desktop.windowListPort().copyWindowList({}), std::nullopt);
}

TEST_F(SimulatedWorldTest, ActivationBringsTheApplicationsWindowsForwardAndIsAnnounced) {
    QStringList events;
    WorkspacePort& workspace = desktop.platform().workspace;
    workspace.addObserver(WorkspacePort::Event::didActivateApplication, [&] { events << "act"; });
    workspace.addObserver(WorkspacePort::Event::didLaunchApplication, [&] { events << "launch"; });
    const auto terminated = workspace.addObserver(WorkspacePort::Event::didTerminateApplication,
                                                  [&] { events << "quit"; });
    // Draining the queue here keeps the launches out of the later counts. That events is still
    // empty below also shows that an observer added after an event is not told of it, even when
    // the pump runs later.
    desktop.runPending(); // the fixture's launches were announced to no one

    const qint64 doc1 = world().openWindow(editor, QRectF(0, 0, 800, 600));
    const qint64 doc2 = world().openWindow(editor, QRectF(0, 0, 800, 600));
    const qint64 inbox = world().openWindow(mail, QRectF(0, 0, 900, 700));
    // Before this the order is inbox, doc2, doc1. Activation lifts both editor windows over inbox
    // as a group and keeps their order among themselves, giving doc2, doc1, inbox.
    world().activateApplication(editor);
    EXPECT_TRUE(events.isEmpty()); // announced on the next pump, not inside the change
    EXPECT_EQ(listedNumbers(desktop), (QList<qint64>{doc2, doc1, inbox}));
    EXPECT_EQ(workspace.frontmostApplication()->pid, editor);
    desktop.runPending();
    EXPECT_EQ(events, QStringList{"act"});

    world().activateApplication(editor); // already in front: nothing to announce
    // Focusing a window of the application already in front restacks it, doc1 over doc2, without a
    // change of application, so there is still a single "act".
    world().focusWindow(doc1);
    desktop.runPending();
    EXPECT_EQ(events, QStringList{"act"});
    EXPECT_EQ(listedNumbers(desktop), (QList<qint64>{doc1, doc2, inbox}));

    // The last argument activates the application as it launches. The two events arrive in that
    // order, "launch" before "act".
    const qint32 notes =
        world().launchApplication(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"),
                                  OmbryActivationPolicy::regular, true);
    desktop.runPending();
    EXPECT_EQ(events, (QStringList{"act", "launch", "act"}));
    EXPECT_EQ(workspace.frontmostApplication()->pid, notes);

    // With its observer removed, the termination below adds no "quit". It adds no "act" either,
    // because Notes is in front and stays there when the editor leaves.
    workspace.removeObserver(terminated);
    world().terminateApplication(editor);
    desktop.runPending();
    EXPECT_EQ(events, (QStringList{"act", "launch", "act"}));
    EXPECT_EQ(listedNumbers(desktop), QList<qint64>{inbox});
    EXPECT_EQ(workspace.runningApplication(editor), std::nullopt);
}

// Activation puts the editor's window over mail's. When the editor quits, its window goes with it
// and mail's becomes the topmost, so mail takes the front.
TEST_F(SimulatedWorldTest, QuittingTheFrontApplicationActivatesTheNextWindowsOwner) {
    world().openWindow(mail, QRectF(0, 0, 900, 700));
    world().openWindow(editor, QRectF(0, 0, 800, 600));
    world().activateApplication(editor);
    world().terminateApplication(editor);
    EXPECT_EQ(world().frontmostPID(), mail);
}

TEST_F(SimulatedWorldTest, ActivationRequestsAreRecordedAndMayBeRefused) {
    WorkspacePort& workspace = desktop.platform().workspace;
    world().setActivationRefused(true);
    // The request reports success even though the front application does not change. Callers
    // therefore cannot take true to mean that the activation happened; they have to look at who is
    // in front.
    EXPECT_TRUE(workspace.activate(mail));
    EXPECT_EQ(world().frontmostPID(), std::nullopt);
    world().setActivationRefused(false);
    EXPECT_TRUE(workspace.activate(mail));
    EXPECT_EQ(world().frontmostPID(), mail);
    // The refused request is recorded too, hence mail twice.
    EXPECT_EQ(world().activationRequests(), (QList<qint32>{mail, mail}));

    EXPECT_TRUE(workspace.openUrl(QUrl(QStringLiteral("settings://accessibility"))));
    world().setOpenUrlResult(false);
    EXPECT_FALSE(workspace.openUrl(QUrl(QStringLiteral("settings://other"))));
    // Both URLs are kept, including the one for which the injected answer was false.
    EXPECT_EQ(world().openedUrls().size(), 2);
}

TEST_F(SimulatedWorldTest, ScreenChangesAreAnnounced) {
    int changes = 0;
    desktop.platform().workspace.addObserver(WorkspacePort::Event::didChangeScreenParameters,
                                             [&] { ++changes; });
    // Changes are not merged: adding and removing before a single pump still gives two
    // notifications.
    world().addScreen({QRectF(-1440, 0, 1440, 900), QRectF(-1440, 0, 1440, 870)});
    world().removeScreen(0);
    world().removeScreen(5); // no such screen: nothing happens
    desktop.runPending();
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(desktop.platform().screens.screens().size(), 1);
    // With the first screen removed, the added one is primary. Its frame starts at 0 and is 900
    // high, so its top is 900 instead of the initial 1080.
    EXPECT_EQ(world().primaryScreenTop(), 900);
}

// One way the window manager may answer a request to put the overlay right below the focused
// window, with the front-to-back order that should result.
struct OrderingCase {
    const char* name;
    SimulatedOrderingAnswer answer;
    // Expected window list, as names: "focus", "overlay", "other", "back".
    QStringList expected;
};

// Before the request the list is focus, other, back. Just the "honour" case puts the overlay where
// it was asked for; the others model a server that places it elsewhere or leaves it out of the
// list.
TEST_F(SimulatedWorldTest, WindowManagerAnswersToOverlayOrdering) {
    const OrderingCase cases[] = {
        {"honour", SimulatedOrderingAnswer::honour, {"focus", "overlay", "other", "back"}},
        {"ignore", SimulatedOrderingAnswer::ignore, {"overlay", "focus", "other", "back"}},
        {"lower to the bottom",
         SimulatedOrderingAnswer::lowerToBottom,
         {"focus", "other", "back", "overlay"}},
        {"slip in between",
         SimulatedOrderingAnswer::slipInBetween,
         {"focus", "other", "overlay", "back"}},
        {"unlisted", SimulatedOrderingAnswer::unlisted, {"focus", "other", "back"}},
    };
    for (const auto& c : cases) {
        // A new desktop per case keeps stacking and recorded requests from carrying over; the
        // check for exactly one ordering request depends on it.
        SimulatedDesktop d;
        SimulatedWorld& w = d.world();
        const qint32 a = w.launchApplication(QStringLiteral("a"), QStringLiteral("A"));
        const qint32 b = w.launchApplication(QStringLiteral("b"), QStringLiteral("B"));
        // Opened from back to front, since a new window goes on top of its layer.
        const qint64 back = w.openWindow(b, QRectF(0, 0, 500, 500));
        const qint64 other = w.openWindow(b, QRectF(0, 0, 500, 500));
        const qint64 focus = w.openWindow(a, QRectF(0, 0, 800, 600));
        // The answer has to be in place before orderBelow, which is the call it applies to.
        w.setOrderingAnswer(c.answer);
        auto overlay = d.platform().overlays.createWindow(
            OverlayWindowKind::stationary, QRectF(0, 0, 1920, 1080),
            QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
        // A new overlay already has a window number, but it is neither visible nor listed until it
        // is ordered in.
        EXPECT_FALSE(overlay->isVisible()) << c.name;
        EXPECT_FALSE(listedNumbers(d).contains(overlay->windowNumber())) << c.name;

        overlay->orderBelow(focus, OmbryOrderingMethod::restackBelow);
        // This holds in the "unlisted" case as well: the window calls itself visible while the
        // server's list omits it. Visibility alone says nothing about where, or whether, the
        // overlay is stacked.
        EXPECT_TRUE(overlay->isVisible()) << c.name;
        QStringList names;
        // Numbers become names so that a failure reads as an order of windows. A number that
        // belongs to none of the four shows up as "?" instead of being dropped.
        for (const qint64 n : listedNumbers(d)) {
            names << (n == focus                     ? "focus"
                      : n == other                   ? "other"
                      : n == back                    ? "back"
                      : n == overlay->windowNumber() ? "overlay"
                                                     : "?");
        }
        EXPECT_EQ(names, c.expected) << c.name;
        // The request is logged as the pair overlay, reference window, whatever the answer was.
        EXPECT_EQ(w.orderingRequests(),
                  (QList<std::pair<qint64, qint64>>{{overlay->windowNumber(), focus}}))
            << c.name;
    }
}

TEST_F(SimulatedWorldTest, OverlayWindowsLiveInTheWindowListAsOurOwn) {
    const qint64 doc = world().openWindow(editor, QRectF(0, 0, 800, 600));
    OverlayWindowPort& factory = desktop.platform().overlays;
    auto stationary = factory.createWindow(OverlayWindowKind::stationary, QRectF(0, 0, 1920, 1080),
                                           QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
    // The compatibility kind does not take the title it is given, as the check on the next
    // statement shows.
    auto floating = factory.createWindow(OverlayWindowKind::compatibility, QRectF(0, 0, 1920, 1080),
                                         QStringLiteral("ignored"));
    EXPECT_EQ(floating->title(), QString());
    stationary->orderBelow(doc, OmbryOrderingMethod::restackBelow);
    floating->orderFrontRegardless();

    // Three rows are expected: floating on layer 3, then doc, then stationary, which was ordered
    // right below doc on the same layer.
    const auto rows = *desktop.windowListPort().copyWindowList({});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].number, floating->windowNumber()); // floats above ordinary windows
    EXPECT_EQ(rows[0].layer, 3);
    EXPECT_EQ(rows[2].number, stationary->windowNumber());
    EXPECT_EQ(rows[2].ownerPID, SimulatedWorld::ownPID);
    EXPECT_EQ(rows[2].name, QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
    EXPECT_EQ(rows[2].layer, 0);

    // Clicks reach stationary windows only, and only while shown.
    int clicks = 0;
    stationary->setClickHandler([&] { ++clicks; });
    floating->setClickHandler([&] { ++clicks; });
    // Clicking and reading back style or holes are not part of the port, so the tests need the
    // simulated type. The cast holds because this desktop's factory makes such windows, and the
    // pointers do not own them: simStationary dangles once stationary is reset below.
    auto* simStationary = static_cast<SimulatedOverlayWindow*>(stationary.get());
    auto* simFloating = static_cast<SimulatedOverlayWindow*>(floating.get());
    EXPECT_TRUE(simStationary->click());
    EXPECT_FALSE(simFloating->click());
    // Traced through, the three clicks give true for the shown stationary window, false for the
    // floating one and false once the stationary one is ordered out, so the counter ends at 1.
    stationary->orderOut();
    EXPECT_FALSE(simStationary->click());
    EXPECT_EQ(clicks, 1);

    // Style and holes are remembered for inspection.
    OmbryLayerStyle style;
    style.tint.background = OmbryRgbColor{1, 0, 0, 0.5};
    floating->applyStyle(style);
    floating->setClearRegions({QRectF(10, 10, 100, 100)}, 8);
    EXPECT_EQ(simFloating->style(), style);
    EXPECT_EQ(simFloating->clearRegions(), QList<QRectF>{QRectF(10, 10, 100, 100)});
    EXPECT_EQ(simFloating->cornerRadius(), 8);

    // The stationary window was ordered out above but still counts: hiding does not take a window
    // off the server.
    EXPECT_EQ(desktop.overlayWindows().size(), 2);
    // Closing does, even though the floating object itself lives on and can still be asked for its
    // visibility.
    floating->close();
    EXPECT_FALSE(floating->isVisible());
    EXPECT_EQ(desktop.overlayWindows().size(), 1);
    stationary.reset(); // destroying the window takes it off the server too
    EXPECT_TRUE(desktop.overlayWindows().isEmpty());
    // Just the editor's document is left.
    EXPECT_EQ(desktop.windowListPort().copyWindowList({})->size(), 1);
}

// Window frames are given with y growing upwards, accessibility positions from the top left. The
// front window's top edge is at 430 + 600 = 1030 on a screen 1080 high, so its position is (100,
// 50).
TEST_F(SimulatedWorldTest, AccessibilityGivesTopLeftPositionsOfTheApplicationsWindows) {
    const qint64 back = world().openWindow(editor, QRectF(0, 0, 300, 200), QStringLiteral("B"));
    const qint64 front =
        world().openWindow(editor, QRectF(100, 430, 800, 600), QStringLiteral("F"));
    // Opened last and therefore over both editor windows, yet it must not appear in the editor's
    // answers below.
    world().openWindow(mail, QRectF(0, 0, 300, 200));
    AccessibilityPort& ax = desktop.platform().accessibility;
    const OmbryAXElement app = OmbryAXElement::application(editor);

    // An element is a process identifier together with a window number. Without an override the
    // application's frontmost window is the focused one.
    EXPECT_EQ(std::get<OmbryAXElement>(ax.copyAttribute(app, OmbryAX::focusedWindow, 0.25).value),
              (OmbryAXElement{editor, quint64(front)}));
    EXPECT_EQ(std::get<QList<OmbryAXElement>>(ax.copyAttribute(app, OmbryAX::windows, 0.25).value),
              (QList<OmbryAXElement>{{editor, quint64(front)}, {editor, quint64(back)}}));
    const OmbryAXElement f{editor, quint64(front)};
    EXPECT_EQ(std::get<QPointF>(ax.copyAttribute(f, OmbryAX::position, 0.25).value),
              QPointF(100, 50));
    EXPECT_EQ(std::get<QSizeF>(ax.copyAttribute(f, OmbryAX::size, 0.25).value), QSizeF(800, 600));
    EXPECT_EQ(std::get<QString>(ax.copyAttribute(f, OmbryAX::title, 0.25).value), "F");
    EXPECT_EQ(std::get<bool>(ax.copyAttribute(f, OmbryAX::minimized, 0.25).value), false);

    // A window of another process is not an element of this one.
    EXPECT_EQ(ax.copyAttribute({mail, quint64(front)}, OmbryAX::size, 0.25).error,
              OmbryAXError::invalidUIElement);
    // The override wins over stacking, so the reported focus can be set to differ from the
    // frontmost window.
    world().setFocusedWindowOverride(editor, back);
    EXPECT_EQ(std::get<OmbryAXElement>(ax.copyAttribute(app, OmbryAX::focusedWindow, 0.25).value),
              (OmbryAXElement{editor, quint64(back)}));
    world().setApplicationHung(editor, true);
    EXPECT_EQ(ax.copyAttribute(app, OmbryAX::windows, 0.25).error, OmbryAXError::cannotComplete);
    world().setTrusted(false);
    // The editor is still hung here, so this also pins the order of the checks: missing permission
    // is reported ahead of an application that does not answer.
    EXPECT_EQ(ax.performAction(f, OmbryAX::raise, 0.2), OmbryAXError::apiDisabled);
}

TEST(SimulatedServices, HotKeyLoginItemBellAndLogFollowTheirInjectedAnswers) {
    SimulatedDesktop desktop;
    // The platform's ports and the accessors of desktop reach the same services: tests inject
    // answers through desktop and see them through platform.
    OmbryPlatform platform = desktop.platform();

    int presses = 0;
    // A press reports whether it was delivered. Before registration it is not, and after
    // unregistering it is not either, although a handler was installed in between.
    EXPECT_FALSE(desktop.hotKey().press());
    EXPECT_EQ(platform.hotKey.registerHotKey(), 0);
    EXPECT_EQ(platform.hotKey.installPressHandler([&] { ++presses; }), 0);
    EXPECT_TRUE(desktop.hotKey().press());
    EXPECT_EQ(presses, 1);
    platform.hotKey.unregisterHotKey();
    EXPECT_FALSE(desktop.hotKey().press());
    // An injected status other than 0 is passed back unchanged, and the hot key then stays
    // unregistered.
    desktop.hotKey().setRegisterStatus(10);
    EXPECT_EQ(platform.hotKey.registerHotKey(), 10);
    EXPECT_FALSE(desktop.hotKey().isRegistered());

    EXPECT_EQ(platform.loginItem.status(), OmbryLoginItemStatus::notRegistered);
    // For login items nullopt means that there was no error.
    EXPECT_EQ(platform.loginItem.registerItem(), std::nullopt);
    EXPECT_EQ(platform.loginItem.status(), OmbryLoginItemStatus::enabled);
    // A failing removal returns the injected text and leaves the status at enabled.
    desktop.loginItem().setUnregisterError(QStringLiteral("Operation not permitted"));
    EXPECT_EQ(platform.loginItem.unregisterItem(), QStringLiteral("Operation not permitted"));
    EXPECT_EQ(platform.loginItem.status(), OmbryLoginItemStatus::enabled);
    // Puts the item back by hand, since the failed removal left it enabled and the next
    // registration should begin from an unregistered state.
    desktop.loginItem().setStatus(OmbryLoginItemStatus::notRegistered);
    desktop.loginItem().setStatusAfterRegister(OmbryLoginItemStatus::requiresApproval);
    // Registration without an error does not imply enabled: here it succeeds and still waits for
    // approval.
    EXPECT_EQ(platform.loginItem.registerItem(), std::nullopt);
    EXPECT_EQ(platform.loginItem.status(), OmbryLoginItemStatus::requiresApproval);

    platform.bell.beep();
    platform.bell.beep();
    EXPECT_EQ(desktop.bell().beepCount(), 2);
    platform.log.log(QStringLiteral("[OMBRY] Shortcut could not be registered: 10"));
    EXPECT_EQ(desktop.log().lines(),
              QStringList{QStringLiteral("[OMBRY] Shortcut could not be registered: 10")});
}

} // namespace
