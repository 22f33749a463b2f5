// The application lists, launch at login and the accessibility permission.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps the order of the list, so the tests can check the sorting as well as the members.
QStringList names(const QList<AppChoice>& apps) {
    QStringList result;
    for (const AppChoice& app : apps) {
        result.append(app.name);
    }
    return result;
}

// Sorts the stored array so that a comparison does not depend on the order in which a set was
// written out. A value that is no array gives an empty list.
QStringList sorted(const QJsonValue& array) {
    QStringList list;
    for (const QJsonValue& v : array.toArray()) {
        list.append(v.toString());
    }
    std::sort(list.begin(), list.end());
    return list;
}

TEST(ControllerAppListTest, RunningAppsListsRegularAppsOnceSortedByNameWithoutCase) {
    ControllerHarness h;
    SimulatedWorld& w = h.world();
    using P = OmbryActivationPolicy;
    // The names are launched out of order and in mixed case. Sorting by character code would put
    // "Beta" before "alpha", so the expected list tells the two kinds of sorting apart.
    w.launchApplication(QStringLiteral("org.example.zeta"), QStringLiteral("zeta"));
    w.launchApplication(QStringLiteral("org.example.Beta"), QStringLiteral("Beta"));
    w.launchApplication(QStringLiteral("org.example.agent"), QStringLiteral("Agent"), P::accessory);
    w.launchApplication(QStringLiteral("org.example.daemon"), QStringLiteral("Daemon"),
                        P::prohibited);
    w.launchApplication(std::nullopt, QStringLiteral("Anonymous"));
    w.launchApplication(QStringLiteral("org.example.alpha"), QStringLiteral("alpha"));
    w.launchApplication(QStringLiteral("org.example.Dup"), QStringLiteral("Dup"));
    w.launchApplication(QStringLiteral("org.example.Dup"), QStringLiteral("Dup"));
    w.launchApplication(QStringLiteral("org.example.nameless"), std::nullopt);
    w.launchApplication(QStringLiteral("org.example.Gamma"), QStringLiteral("Gamma"));
    // This application itself, even when it shows as an ordinary app, and
    // its own process whatever identifier the desktop reports for it (X11
    // knows it by its window class).
    w.launchApplication(QStringLiteral("com.ulvenor.ombry"), QStringLiteral("Second copy"));
    w.setApplicationIdentifier(SimulatedWorld::ownPID, QStringLiteral("UlvenorOmbry"));
    w.setApplicationPolicy(SimulatedWorld::ownPID, P::regular);

    EXPECT_TRUE(h.controller().runningApps().isEmpty()); // until start()
    h.start();
    // Accessory and prohibited applications are left out, and so is the one without an identifier.
    // The two launches of Dup share an identifier and appear once. The application without a name
    // is listed, and sorted, under its identifier.
    EXPECT_EQ(names(h.controller().runningApps()),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Dup"),
                           QStringLiteral("Gamma"), QStringLiteral("org.example.nameless"),
                           QStringLiteral("zeta")}));
    EXPECT_EQ(h.controller().runningApps().first(),
              (AppChoice{QStringLiteral("org.example.alpha"), QStringLiteral("alpha")}));

    // Launches and terminations keep the list current.
    const qint32 late = w.launchApplication(QStringLiteral("org.example.c"), QStringLiteral("c"));
    h.runPending();
    // After alpha and Beta and before Dup, so a late arrival is sorted in rather than appended.
    EXPECT_EQ(names(h.controller().runningApps()).indexOf(QStringLiteral("c")), 2);
    w.terminateApplication(late);
    h.runPending();
    EXPECT_FALSE(names(h.controller().runningApps()).contains(QStringLiteral("c")));
}

TEST(ControllerAppListTest, SetIgnoredAndSetCompanionAlwaysSaveAndRefresh) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    const QString id = QStringLiteral("org.example.Mail");
    // Forgets earlier writes, so that writtenKeys holds just what the calls below cause.
    h.store().clearWrites();
    const quint64 before = c.refreshCount();

    c.setIgnored(id, true);
    c.setIgnored(id, true); // already there: still saved and refreshed
    EXPECT_EQ(c.ignoredApps(), QSet<QString>{id});
    // Both calls count, although the second one changed nothing in the set.
    EXPECT_EQ(c.refreshCount(), before + 2);
    EXPECT_EQ(h.store().writtenKeys(),
              (QStringList{QStringLiteral("ignoredApps"), QStringLiteral("ignoredApps")}));

    c.setCompanion(id, true);
    c.setCompanion(QStringLiteral("org.example.Calendar"), true);
    c.setCompanion(QStringLiteral("org.example.Unknown"), false); // not there: still saved
    // Two calls of setIgnored and three of setCompanion make five refreshes, including the removal
    // of an identifier that was not in the set.
    EXPECT_EQ(c.refreshCount(), before + 5);
    // The removed Unknown leaves no trace in what is stored.
    EXPECT_EQ(sorted(h.store().values().value(QStringLiteral("companionApps"))),
              (QStringList{QStringLiteral("org.example.Calendar"), id}));
    c.setIgnored(id, false);
    EXPECT_TRUE(c.ignoredApps().isEmpty());
    // Removing the last entry must reach the store as well, or the application would be ignored
    // again after the next load.
    EXPECT_EQ(sorted(h.store().values().value(QStringLiteral("ignoredApps"))), QStringList{});

    // Membership is exact and case-sensitive.
    EXPECT_FALSE(c.companionApps().contains(QStringLiteral("org.example.mail")));
}

TEST(ControllerAppListTest, IgnoreCurrentAppTogglesTheAppOfTheLastLock) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    EXPECT_EQ(c.currentAppName(), QStringLiteral("Current app"));
    EXPECT_FALSE(c.currentAppIsIgnored());
    h.store().clearWrites();
    // Nothing has been locked yet, so there is no application to toggle and nothing may be
    // written.
    c.ignoreCurrentApp();
    EXPECT_TRUE(h.store().writes().isEmpty());

    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    h.openWindow(editor, QRectF(100, 100, 800, 600));
    // Starting locks the editor's window, which makes the editor the current application for the
    // two toggles below.
    h.start();
    c.ignoreCurrentApp();
    EXPECT_TRUE(c.currentAppIsIgnored());
    EXPECT_TRUE(c.ignoredApps().contains(QStringLiteral("org.example.Editor")));
    c.ignoreCurrentApp();
    EXPECT_FALSE(c.currentAppIsIgnored());
    EXPECT_TRUE(c.ignoredApps().isEmpty());

    // Switching off keeps the current application.
    c.setIsEnabled(false);
    EXPECT_EQ(c.currentAppName(), QStringLiteral("Editor"));
}

TEST(ControllerAppListTest, AnAppWithoutIdentifierOrNameIsHandledQuietly) {
    ControllerHarness h;
    const qint32 anon = h.world().launchApplication(std::nullopt, std::nullopt,
                                                    OmbryActivationPolicy::regular, true);
    h.openWindow(anon, QRectF(100, 100, 800, 600));
    h.start();
    OmbryController& c = h.controller();
    ASSERT_TRUE(c.pinnedWindow().has_value());
    // The two fallbacks differ: a locked window without an application name says "Application",
    // while the controller's current application keeps the text it shows before any lock.
    EXPECT_EQ(c.pinnedWindow()->appName, QStringLiteral("Application"));
    EXPECT_EQ(c.currentAppName(), QStringLiteral("Current app"));
    EXPECT_FALSE(c.currentAppIsIgnored());
    // Without an identifier there is nothing to put in the list, so the call must leave it empty
    // rather than add a blank entry.
    c.ignoreCurrentApp();
    EXPECT_TRUE(c.ignoredApps().isEmpty());

    // The empty identifier in the list stands for applications without one.
    c.setIsEnabled(false);
    c.setIgnored(QString(), true);
    c.setIsEnabled(true);
    EXPECT_FALSE(c.pinnedWindow().has_value());
}

// One row for the login switch: the state before, the requested position, how the simulated system
// answers, and what the controller must show afterwards. Only the status enabled counts as on. An
// error of nullopt lets the call succeed; afterRegister matters only when a registration succeeds,
// so the failing and unregistering rows may hold any value there.
struct LoginCase {
    const char* name;
    OmbryLoginItemStatus initial;
    bool enable;
    std::optional<QString> registerError;
    std::optional<QString> unregisterError;
    OmbryLoginItemStatus afterRegister;
    bool expectedOn;
    std::optional<QString> expectedError;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the struct would be dumped as bytes.
void PrintTo(const LoginCase& c, std::ostream* out) {
    *out << c.name;
}

class ControllerLoginItemTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(ControllerLoginItemTest, TheSwitchShowsTheSystemStateAndTheFailureText) {
    const LoginCase& t = GetParam();
    ControllerHarness h;
    SimulatedLoginItem& item = h.desktop().loginItem();
    // The simulated item is prepared before start, so the first check sees the switch take its
    // position from the system and not from a default.
    item.setStatus(t.initial);
    item.setRegisterError(t.registerError);
    item.setUnregisterError(t.unregisterError);
    item.setStatusAfterRegister(t.afterRegister);
    h.start();
    EXPECT_EQ(h.controller().launchAtLogin(), t.initial == OmbryLoginItemStatus::enabled);

    h.controller().updateLaunchAtLogin(t.enable);
    // The position comes from the outcome, not from the request: a refused registration stays off,
    // and a refused removal stays on.
    EXPECT_EQ(h.controller().launchAtLogin(), t.expectedOn);
    EXPECT_EQ(h.controller().loginError(), t.expectedError);
}

// Serves as the simulated failure and as the expected text, so the message must come through
// unchanged.
const QString denied = QStringLiteral("Operation not permitted");

// A registration that awaits approval is no failure: the switch stays off and there is no error
// text. The lambda names each test after its row; such names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerLoginItemTest,
    ::testing::Values(
        LoginCase{"RegisterSucceeds", OmbryLoginItemStatus::notRegistered, true, std::nullopt,
                  std::nullopt, OmbryLoginItemStatus::enabled, true, std::nullopt},
        LoginCase{"RegisterAwaitsApproval", OmbryLoginItemStatus::notRegistered, true, std::nullopt,
                  std::nullopt, OmbryLoginItemStatus::requiresApproval, false, std::nullopt},
        LoginCase{"RegisterFails", OmbryLoginItemStatus::notRegistered, true, denied, std::nullopt,
                  OmbryLoginItemStatus::enabled, false, denied},
        LoginCase{"UnregisterSucceeds", OmbryLoginItemStatus::enabled, false, std::nullopt,
                  std::nullopt, OmbryLoginItemStatus::enabled, false, std::nullopt},
        LoginCase{"UnregisterFails", OmbryLoginItemStatus::enabled, false, std::nullopt, denied,
                  OmbryLoginItemStatus::enabled, true, denied}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerLoginItemErrorTest, ASuccessClearsTheEarlierFailure) {
    ControllerHarness h;
    h.desktop().loginItem().setRegisterError(denied);
    h.controller().updateLaunchAtLogin(true);
    // Asserted, because without an earlier failure the final check for no error would prove
    // nothing.
    ASSERT_EQ(h.controller().loginError(), denied);
    h.desktop().loginItem().setRegisterError(std::nullopt);
    h.controller().updateLaunchAtLogin(true);
    EXPECT_TRUE(h.controller().launchAtLogin());
    EXPECT_FALSE(h.controller().loginError().has_value());
}

TEST(ControllerPermissionTest, AskingWhenTrustedShowsNoPromptAndAGrantShowsUpAtTheNextRefresh) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    // The simulated world starts out trusted, so asking only confirms the permission.
    c.askForAccessibility();
    EXPECT_TRUE(c.hasAccessibility());
    EXPECT_EQ(h.world().promptCount(), 0);

    // Withdrawn before start, so that the controller has to notice the loss before the prompt is
    // tried.
    h.world().setTrusted(false);
    h.start();
    EXPECT_FALSE(c.hasAccessibility());
    h.world().setPromptGrants(true);
    // Taken right before asking, so the difference below counts only the refresh that the request
    // causes.
    const quint64 before = c.refreshCount();
    c.askForAccessibility();
    EXPECT_EQ(h.world().promptCount(), 1);
    // The prompt answers "not yet"; the refresh that follows notices the
    // grant.
    EXPECT_EQ(c.refreshCount(), before + 1);
    EXPECT_TRUE(c.hasAccessibility());
}

TEST(ControllerPermissionTest, ThereIsNoPermissionPageToOpen) {
    ControllerHarness h;
    // Returns false and opens no address, so a caller can tell that nothing was shown.
    EXPECT_FALSE(h.controller().openAccessibilitySettings());
    EXPECT_TRUE(h.world().openedUrls().isEmpty());
}

} // namespace
