// The host's life cycle around its backend: starting its events, and ending
// the loop when the window system goes away.
#include "app/core/OmbryEngineHost.h"
#include "platform/sim/SimulatedDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(EngineHostTest, LostDisplayIsReportedOncePerProcess) {
    testing::internal::CaptureStderr();
    OmbryEngineHost::reportLostDisplay();
    OmbryEngineHost::reportLostDisplay();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[OMBRY] Lost the connection to the X display.\n");
}

TEST(EngineHostTest, BackendLosingItsDisplayEndsTheLoopWithStatusOne) {
    // Settings and the instance socket stay in a folder of this test's own.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("config")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    qputenv("DISPLAY", ":engine-host-test");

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
