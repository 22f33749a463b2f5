// The bridge against a stand-in for our GNOME Shell extension on a private
// session bus: an extension of Version 1 (still loaded after an upgrade,
// until the next login) gets the old four-argument SetOverlay and a flat
// sheet, the user is told to log in again, and the glass is said to be
// flat in compatibility mode; once the new one answers, all of that goes.
#include "platform/wayland/GnomeShellBridge.h"

#include "platform/wayland/GnomeOverlayWindows.h"
#include "wayland/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace {

const QString kService = QStringLiteral("com.ulvenor.ombry.Shell");
const QString kPath = QStringLiteral("/com/ulvenor/ombry/Shell");
const QString kInterface = QStringLiteral("com.ulvenor.ombry.Shell1");

/// Answers Version and records the SetOverlay calls, on a thread of its
/// own: the bridge blocks the test's thread while it asks.
class FakeExtension : public QDBusVirtualObject {
public:
    explicit FakeExtension(uint version) : version_(version) {}

    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.member() == QLatin1String("Get")) {
            if (message.arguments().value(1).toString() != QLatin1String("Version")) {
                return false;
            }
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(version_)))));
            return true;
        }
        if (message.interface() == kInterface && message.member() == QLatin1String("SetOverlay")) {
            {
                std::lock_guard lock(mutex_);
                overlayCalls_.append(message);
            }
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

    QList<QDBusMessage> overlayCalls() const {
        std::lock_guard lock(mutex_);
        return overlayCalls_;
    }

private:
    const uint version_;
    mutable std::mutex mutex_;
    QList<QDBusMessage> overlayCalls_;
};

class GnomeShellBridgeBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::installed()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        bus_ = std::make_unique<PrivateSessionBus>();
        ASSERT_TRUE(bus_->ok());
        address_ = bus_->address();
        bridgeBus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("gnome-bridge")));
        ASSERT_TRUE(bridgeBus_->isConnected());
        thread_.start();
        bridge_ = std::make_unique<GnomeShellBridge>(*bridgeBus_);
        bridge_->onPresenceChanged = [this](bool present) { ++(present ? appeared_ : left_); };
    }

    void TearDown() override {
        bridge_.reset();
        while (extensions_ > 0) {
            leave();
        }
        thread_.quit();
        thread_.wait();
        if (bridgeBus_) {
            QDBusConnection::disconnectFromBus(QStringLiteral("gnome-bridge"));
        }
        bridgeBus_.reset();
        bus_.reset();
    }

    /// An extension of this version appears on the bus, as the shell
    /// loads it.
    FakeExtension& appear(uint version) {
        const QString name = QStringLiteral("extension-%1").arg(++extensions_);
        QDBusConnection bus = QDBusConnection::connectToBus(address_, name);
        EXPECT_TRUE(bus.isConnected());
        fake_ = std::make_unique<FakeExtension>(version);
        fake_->moveToThread(&thread_);
        EXPECT_TRUE(bus.registerVirtualObject(kPath, fake_.get()));
        EXPECT_TRUE(bus.registerService(kService));
        const int before = appeared_;
        EXPECT_TRUE(waitFor([&]() { return appeared_ > before; })) << "the bridge did not see it";
        return *fake_;
    }

    /// The extension leaves the bus (switched off, or the shell restarts).
    void leave() {
        const QString name = QStringLiteral("extension-%1").arg(extensions_--);
        QDBusConnection bus(name);
        bus.unregisterService(kService);
        bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(name);
        fake_.reset();
        if (bridge_) {
            const int before = left_;
            EXPECT_TRUE(waitFor([&]() { return left_ > before; }))
                << "the bridge did not see it go";
        }
    }

    /// Runs the event loop until done() or a generous deadline.
    static bool waitFor(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return done();
    }

    std::unique_ptr<PrivateSessionBus> bus_;
    QString address_;
    QThread thread_;
    int extensions_ = 0;
    int appeared_ = 0;
    int left_ = 0;
    std::unique_ptr<FakeExtension> fake_;
    std::unique_ptr<QDBusConnection> bridgeBus_;
    std::unique_ptr<GnomeShellBridge> bridge_;
};

TEST_F(GnomeShellBridgeBusTest, anOlderExtensionGetsTheFlatSheetAndTheUserIsTold) {
    struct Case {
        uint version;
        bool blurs;
        bool toldToLogInAgain;
        OmbryGlassSource compatibilityGlass;
        const char* signature;
    };
    const std::vector<Case> cases{
        {1, false, true, OmbryGlassSource::flat, "ssii"},
        {2, true, false, OmbryGlassSource::compositorBlur, "ssiida(iiii)"},
        {3, true, false, OmbryGlassSource::compositorBlur, "ssiida(iiii)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        FakeExtension& fake = appear(c.version);
        ASSERT_TRUE(bridge_->present());
        EXPECT_EQ(bridge_->extensionVersion(), c.version);
        EXPECT_EQ(bridge_->overlayBlurs(), c.blurs);

        const std::optional<OmbrySetupProblem> problem = bridge_->problem();
        EXPECT_EQ(problem.has_value(), c.toldToLogInAgain);
        if (problem) {
            EXPECT_EQ(problem->kind, OmbrySetupProblem::Kind::extensionOutdated);
            EXPECT_TRUE(problem->english().contains(QLatin1String("log out and back in once")))
                << problem->english().toStdString();
            EXPECT_TRUE(problem->english().contains(GnomeShellBridge::extensionUuid));
        }
        EXPECT_EQ(GnomeOverlayWindows::glassSourceFor(true, bridge_->extensionVersion()),
                  c.compatibilityGlass);
        EXPECT_EQ(GnomeOverlayWindows::glassSourceFor(false, bridge_->extensionVersion()),
                  OmbryGlassSource::compositorBlur);

        // The call the loaded extension understands: an older one rejects
        // arguments it does not know, and the picture would never show.
        bridge_->setOverlay(QStringLiteral("backdrop-1"), QStringLiteral("/run/picture.png"), 10,
                            20, 6.0, {QRect(0, 0, 100, 50), QRect(0, 50, 30, 20)});
        ASSERT_TRUE(waitFor([&]() { return !fake.overlayCalls().isEmpty(); }));
        const QDBusMessage sent = fake.overlayCalls().first();
        EXPECT_EQ(sent.signature(), QString::fromLatin1(c.signature));
        EXPECT_EQ(sent.arguments().value(0).toString(), QStringLiteral("backdrop-1"));
        EXPECT_EQ(sent.arguments().value(3).toInt(), 20);
        if (c.blurs) {
            EXPECT_EQ(sent.arguments().value(4).toDouble(), 6.0);
        }
        leave();
    }
}

// After the next login the new extension answers on the same bus: the
// version is asked again, not kept from the old one.
TEST_F(GnomeShellBridgeBusTest, theNewVersionIsAskedForWhenTheExtensionComesBack) {
    appear(1);
    EXPECT_FALSE(bridge_->overlayBlurs());
    EXPECT_TRUE(bridge_->problem().has_value());
    leave();
    EXPECT_EQ(bridge_->extensionVersion(), std::nullopt);
    // Not answering: the glass is not called flat for a version not known.
    EXPECT_EQ(GnomeOverlayWindows::glassSourceFor(true, bridge_->extensionVersion()),
              OmbryGlassSource::compositorBlur);
    appear(2);
    EXPECT_TRUE(bridge_->overlayBlurs());
    EXPECT_EQ(bridge_->problem(), std::nullopt);
}

} // namespace
