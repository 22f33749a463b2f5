// The global shortcut: registered once, a press toggles the effect in a task
// of its own, a refused registration is logged.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include "engine/GlobalHotkey.h"

#include <gtest/gtest.h>

namespace {

// Follows a press through its two steps: the handler only queues a task, and runPending() carries
// out the toggle. The second press shows that the way back works too.
TEST(GlobalHotkeyTest, APressTogglesTheEffectOnTheMainThreadAfterTheHandlerReturned) {
    ControllerHarness h;
    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    h.openWindow(editor, QRectF(100, 100, 800, 600));
    h.start();
    OmbryController& c = h.controller();
    ASSERT_TRUE(c.hotkeyAvailable());
    ASSERT_TRUE(c.isEnabled());

    // Another application is in front: the shortcut still reaches us.
    const qint32 mail = h.launch(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
    h.openWindow(mail, QRectF(300, 200, 900, 700));
    ASSERT_TRUE(h.desktop().hotKey().press());
    EXPECT_TRUE(c.isEnabled()); // not inside the handler
    h.runPending();
    EXPECT_FALSE(c.isEnabled());
    EXPECT_EQ(c.backdropStatus(), OmbryBackdropStatus::paused);
    // Pausing also lets go of the pinned window; switching on again below pins one anew.
    EXPECT_FALSE(c.pinnedWindow().has_value());

    ASSERT_TRUE(h.desktop().hotKey().press());
    h.runPending();
    EXPECT_TRUE(c.isEnabled());
    EXPECT_TRUE(c.pinnedWindow().has_value());
    EXPECT_TRUE(h.desktop().log().lines().isEmpty());
}

TEST(GlobalHotkeyTest, ATakenShortcutIsLoggedAndReportedUnavailable) {
    ControllerHarness h;
    // Has to be set before start(), which is where the registration takes place. The same number
    // must turn up unchanged in the log line.
    h.desktop().hotKey().setRegisterStatus(-9878);
    h.start();
    EXPECT_FALSE(h.controller().hotkeyAvailable());
    EXPECT_EQ(h.desktop().log().lines(),
              QStringList{QStringLiteral("[OMBRY] Shortcut could not be registered: -9878")});
    // With the registration refused, a press finds nobody to take it.
    EXPECT_FALSE(h.desktop().hotKey().press());
}

// A desktop whose helper grabs the keys only once it answers accepts the
// registration first; its later answer is what the status must show.
TEST(GlobalHotkeyTest, ALaterRefusalIsLoggedAndReportedAndALaterGrantRestoresIt) {
    ControllerHarness h;
    h.start();
    OmbryController& c = h.controller();
    ASSERT_TRUE(c.hotkeyAvailable());

    // Any answer of 0 is a grant and 1 stands for a refusal here. Like a press, the answer is
    // handled in a queued task, so the property changes only after runPending().
    ASSERT_TRUE(h.desktop().hotKey().finishLater(1));
    EXPECT_TRUE(c.hotkeyAvailable()); // not inside the handler
    h.runPending();
    EXPECT_FALSE(c.hotkeyAvailable());
    EXPECT_EQ(h.desktop().log().lines(),
              QStringList{QStringLiteral("[OMBRY] Shortcut could not be registered: 1")});

    ASSERT_TRUE(h.desktop().hotKey().finishLater(0));
    h.runPending();
    EXPECT_TRUE(c.hotkeyAvailable());
    // The grant adds no line; the one counted is the earlier refusal.
    EXPECT_EQ(h.desktop().log().lines().size(), 1);
}

TEST(GlobalHotkeyTest, NoLateAnswerReachesAHotkeyThatIsGone) {
    SimulatedDesktop desktop;
    bool heard = false;
    {
        // Built without a controller, in an inner scope, so that the hotkey is destroyed while the
        // desktop it refers to and the heard flag live on.
        GlobalHotkey hotkey(desktop.hotKey(), desktop.scheduler(), desktop.log(), [] {});
        hotkey.setOnAvailabilityChanged([&heard](bool) { heard = true; });
        ASSERT_TRUE(hotkey.registerHotKey());
    }
    EXPECT_FALSE(desktop.hotKey().finishLater(1));
    // Gives a task that was queued in spite of the destruction the chance to run and set heard.
    desktop.runPending();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(desktop.log().lines().isEmpty());
}

TEST(GlobalHotkeyTest, RegistersOnceAndReleasesEverythingWhenDestroyed) {
    SimulatedDesktop desktop;
    int presses = 0;
    {
        GlobalHotkey hotkey(desktop.hotKey(), desktop.scheduler(), desktop.log(),
                            [&presses] { ++presses; });
        EXPECT_TRUE(hotkey.registerHotKey());
        // The second call succeeds without asking the desktop again, so the call count stays at 1.
        EXPECT_TRUE(hotkey.registerHotKey());
        EXPECT_EQ(desktop.hotKey().registerCallCount(), 1);
        EXPECT_TRUE(hotkey.isRegistered());
        desktop.hotKey().press();
        desktop.hotKey().press();
        // Presses are not folded together: two of them queue two tasks, so the count goes from 0
        // straight to 2 once these run.
        EXPECT_EQ(presses, 0);
        desktop.runPending();
        EXPECT_EQ(presses, 2);
    }
    // Destruction has to undo both halves, the key registration and the handler.
    EXPECT_FALSE(desktop.hotKey().isRegistered());
    EXPECT_FALSE(desktop.hotKey().hasHandler());
}

TEST(GlobalHotkeyTest, ARefusedHandlerReleasesTheKeyWithoutALogLine) {
    SimulatedDesktop desktop;
    // The key itself is granted and only the handler is refused, so registerHotKey() must give the
    // key back before it returns false.
    desktop.hotKey().setHandlerStatus(-50);
    GlobalHotkey hotkey(desktop.hotKey(), desktop.scheduler(), desktop.log(), [] {});
    EXPECT_FALSE(hotkey.registerHotKey());
    EXPECT_FALSE(hotkey.isRegistered());
    EXPECT_FALSE(desktop.hotKey().isRegistered());
    EXPECT_TRUE(desktop.log().lines().isEmpty());

    // Nothing is retried by itself; a later call may succeed.
    desktop.hotKey().setHandlerStatus(0);
    EXPECT_TRUE(hotkey.registerHotKey());
    // The failed attempt had reached the desktop as well, hence 2. A failure is not remembered as
    // registered, or this call would have returned early.
    EXPECT_EQ(desktop.hotKey().registerCallCount(), 2);
}

} // namespace
