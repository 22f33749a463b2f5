// The host's life cycle around its backend: starting its events, settling once
// the backdrop stands, and ending the loop when the window system goes away.
#include "app/core/OmbryEngineHost.h"
#include "engine/OmbryController.h"
#include "platform/sim/SimulatedDesktop.h"
#include "platform/sim/SimulatedWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

TEST(EngineHostTest, LostDisplayIsReportedOncePerProcess) {
    testing::internal::CaptureStderr();
    OmbryEngineHost::reportLostDisplay();
    OmbryEngineHost::reportLostDisplay();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[OMBRY] Lost the connection to the X display.\n");
}

namespace {

/// Settings and the instance socket in a folder of the test's own.
void useOwnHome(const QTemporaryDir& home) {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("config")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    qputenv("DISPLAY", ":engine-host-test");
}

/// Runs the event loop until done() holds, ten seconds at most.
bool loopUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

} // namespace

TEST(EngineHostTest, BackendLosingItsDisplayEndsTheLoopWithStatusOne) {
    QTemporaryDir home;
    useOwnHome(home);

    SimulatedDesktop* desktop = nullptr;
    OmbryEngineHost host([&desktop](QString*) -> std::unique_ptr<OmbryPlatformBackend> {
        auto made = std::make_unique<SimulatedDesktop>();
        desktop = made.get();
        return made;
    });
    ASSERT_FALSE(host.start().has_value());
    ASSERT_NE(desktop, nullptr);
    EXPECT_FALSE(desktop->displayLost());

    QTimer::singleShot(0, [&desktop] { desktop->loseDisplay(); });
    // A loop that never ends on its own would hang here, not pass; the guard
    // goes with this test, so no later loop in the process meets it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_TRUE(desktop->displayLost());
    host.shutdown();
}

// The tray and the update checks start once the backdrop stands (not while
// the window manager places it), or after a limit when it never settles.
// Started before the loop, the controller places the backdrop at once.
TEST(EngineHostTest, SettledHandlerRunsOnceTheBackdropStandsOrAfterTheLimit) {
    struct Case {
        const char* what;
        bool confirmed;
        bool startedBeforeTheLoop;
    };
    for (const Case& c :
         {Case{"placement confirmed", true, false}, Case{"placement never confirmed", false, false},
          Case{"started before the loop, placement confirmed", true, true}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        useOwnHome(home);
        SimulatedDesktop* desktop = nullptr;
        OmbryEngineHost host([&desktop](QString*) -> std::unique_ptr<OmbryPlatformBackend> {
            auto made = std::make_unique<SimulatedDesktop>();
            SimulatedWorld& world = made->world();
            const qint32 editor = world.launchApplication(QStringLiteral("org.example.Editor"),
                                                          QStringLiteral("Editor"),
                                                          OmbryActivationPolicy::regular, true);
            world.openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
            desktop = made.get();
            return made;
        });
        int settled = 0;
        std::optional<OmbryBackdropStatus> statusWhenSettled;
        host.setSettledHandler([&] {
            ++settled;
            statusWhenSettled = host.controller()->backdropStatus();
        });
        QElapsedTimer sinceStart;
        sinceStart.start();
        ASSERT_FALSE(host.start().has_value());
        if (c.startedBeforeTheLoop) {
            host.startEngine();
            ASSERT_FALSE(desktop->overlayWindows().isEmpty()) << "no backdrop before the loop";
            EXPECT_TRUE(desktop->overlayWindows().first()->isVisible());
        }
        ASSERT_TRUE(loopUntil(
            [&] { return host.controller()->backdropStatus() != OmbryBackdropStatus::paused; }));
        ASSERT_EQ(host.controller()->backdropStatus(), OmbryBackdropStatus::applying);
        EXPECT_EQ(settled, 0) << "settled while the backdrop was being placed";

        if (c.confirmed) {
            // The simulated desktop confirms the placement on its next turn.
            desktop->advance(0.1);
            EXPECT_EQ(settled, 1);
            EXPECT_EQ(statusWhenSettled, OmbryBackdropStatus::active);
        } else {
            ASSERT_TRUE(loopUntil([&] { return settled > 0; }));
            EXPECT_GE(sinceStart.elapsed(), OmbryEngineHost::kSettleLimitMs);
            EXPECT_EQ(statusWhenSettled, OmbryBackdropStatus::applying);
        }
        // Later changes of the status never run it again.
        desktop->advance(1.0);
        QCoreApplication::processEvents();
        EXPECT_EQ(settled, 1);
        host.shutdown();
    }
}
