// The bridge our KWin script calls, on a private session bus: reports are
// taken only with the current token, requests wait in an open call until
// there is one, and a replaced script can neither report nor take a
// request meant for its successor.
#include "platform/wayland/KWinScriptBridge.h"

#include "wayland/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const char* const kReport =
    R"({"outputs": [{"x": 0, "y": 0, "w": 800, "h": 600}],
        "windows": [{"id": "{a}", "pid": 10, "title": "A", "stack": 1, "active": true},
                    {"id": "{b}", "pid": 20, "title": "B", "stack": 0}]})";

class KWinScriptBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::installed()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        bus_ = std::make_unique<PrivateSessionBus>();
        ASSERT_TRUE(bus_->ok());
        const QString address = bus_->address();
        bridgeBus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("bridge")));
        scriptBus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("script")));
        ASSERT_TRUE(bridgeBus_->isConnected() && scriptBus_->isConnected());
        bridge_ = std::make_unique<KWinScriptBridge>(*bridgeBus_);
        ASSERT_TRUE(bridge_->publish());
    }

    void TearDown() override {
        bridge_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("bridge"));
        QDBusConnection::disconnectFromBus(QStringLiteral("script"));
        bridgeBus_.reset();
        scriptBus_.reset();
        bus_.reset();
    }

    /// A call as the script makes it, not yet answered.
    QDBusPendingCall call(const QString& method, const QList<QVariant>& args) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            bridgeBus_->baseService(), QString::fromLatin1(KWinScriptBridge::path),
            QString::fromLatin1(KWinScriptBridge::interface), method);
        message.setArguments(args);
        return scriptBus_->asyncCall(message);
    }

    /// Runs the event loop until call is answered or ms pass; whether it was.
    static bool answered(QDBusPendingCall& call, int ms = 3000) {
        const QDeadlineTimer deadline(ms);
        while (!call.isFinished() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return call.isFinished();
    }

    /// The window number the bridge gave the window with this title.
    qint64 numberOf(const QString& title) const {
        for (const SwayWindow& w : bridge_->latest().value_or(SwayLayout{}).windows) {
            if (w.title == title) {
                return w.id;
            }
        }
        return 0;
    }

    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<QDBusConnection> bridgeBus_;
    std::unique_ptr<QDBusConnection> scriptBus_;
    std::unique_ptr<KWinScriptBridge> bridge_;
};

TEST_F(KWinScriptBridgeTest, takesReportsOnlyWithTheCurrentToken) {
    const QString token = bridge_->renewToken();
    QDBusPendingCall stale = call("report", {QStringLiteral("not-the-token"), QString(kReport)});
    ASSERT_TRUE(answered(stale));
    EXPECT_TRUE(stale.isError());
    EXPECT_FALSE(bridge_->latest());

    QDBusPendingCall good = call("report", {token, QString(kReport)});
    ASSERT_TRUE(answered(good));
    EXPECT_FALSE(good.isError()) << good.error().message().toStdString();
    ASSERT_TRUE(bridge_->latest());
    EXPECT_EQ(bridge_->latest()->windows.size(), 2);

    QDBusPendingCall garbage = call("report", {token, QStringLiteral("{")});
    ASSERT_TRUE(answered(garbage));
    EXPECT_TRUE(garbage.isError());
    EXPECT_EQ(bridge_->latest()->windows.size(), 2); // the last good report stays
}

TEST_F(KWinScriptBridgeTest, aRequestWaitsInTheOpenCallUntilThereIsOne) {
    const QString token = bridge_->renewToken();
    QDBusPendingCall report = call("report", {token, QString(kReport)});
    ASSERT_TRUE(answered(report));

    QDBusPendingCall next = call("nextCommand", {token});
    EXPECT_FALSE(answered(next, 300));                // held open: nothing to do yet
    EXPECT_FALSE(bridge_->focusWindow(987654, 1000)); // a window KWin never reported
    ASSERT_TRUE(bridge_->focusWindow(numberOf("B"), 1000));
    ASSERT_TRUE(answered(next));
    const QJsonObject command =
        QJsonDocument::fromJson(next.reply().arguments().value(0).toString().toUtf8()).object();
    EXPECT_EQ(command.value("op").toString(), "activate");
    EXPECT_EQ(command.value("id").toString(), "{b}");
}

TEST_F(KWinScriptBridgeTest, aReplacedScriptNeitherReportsNorTakesRequests) {
    const QString old = bridge_->renewToken();
    QDBusPendingCall report = call("report", {old, QString(kReport)});
    ASSERT_TRUE(answered(report));
    QDBusPendingCall oldNext = call("nextCommand", {old});
    EXPECT_FALSE(answered(oldNext, 200));

    // The script is loaded again: the old one's open call ends in an error
    // (which ends its request loop), and it cannot open another.
    const QString fresh = bridge_->renewToken();
    ASSERT_TRUE(answered(oldNext));
    EXPECT_TRUE(oldNext.isError());
    QDBusPendingCall oldAgain = call("nextCommand", {old});
    ASSERT_TRUE(answered(oldAgain));
    EXPECT_TRUE(oldAgain.isError());

    // A request made now waits for the new script.
    ASSERT_TRUE(bridge_->focusWindow(numberOf("A"), 1000));
    QCoreApplication::processEvents();
    QDBusPendingCall freshNext = call("nextCommand", {fresh});
    ASSERT_TRUE(answered(freshNext));
    EXPECT_FALSE(freshNext.isError());
    EXPECT_TRUE(freshNext.reply().arguments().value(0).toString().contains("{a}"));
}

TEST_F(KWinScriptBridgeTest, keepingOurBackdropBelowWaitsUntilKWinReportsItThenAsksOnce) {
    const QString token = bridge_->renewToken();
    QDBusPendingCall first = call("report", {token, QString(kReport)});
    ASSERT_TRUE(answered(first));
    const QString caption = QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0");
    const qint64 backdrop = qint64(1) << 40;
    bridge_->claim(caption, backdrop);
    bridge_->keepBelow(backdrop, numberOf("A"));

    QDBusPendingCall next = call("nextCommand", {token});
    EXPECT_FALSE(answered(next, 300)) << "asked before KWin knew the backdrop";

    // KWin maps the backdrop: it gets the number chosen for it, and the
    // script is asked to keep it below A.
    const QString withBackdrop =
        QStringLiteral(R"({"outputs": [{"x": 0, "y": 0, "w": 800, "h": 600}],
        "windows": [{"id": "{a}", "pid": 10, "title": "A", "stack": 2, "active": true},
                    {"id": "{z}", "pid": %1, "title": "%2", "stack": 1},
                    {"id": "{b}", "pid": 20, "title": "B", "stack": 0}]})")
            .arg(::getpid())
            .arg(caption);
    QDBusPendingCall second = call("report", {token, withBackdrop});
    ASSERT_TRUE(answered(second));
    EXPECT_EQ(numberOf(caption), backdrop);
    ASSERT_TRUE(answered(next));
    const QJsonObject command =
        QJsonDocument::fromJson(next.reply().arguments().value(0).toString().toUtf8()).object();
    EXPECT_EQ(command.value("op").toString(), "keepBelow");
    EXPECT_EQ(command.value("below").toString(), "{z}");
    EXPECT_EQ(command.value("above").toString(), "{a}");

    // The same pair again is not sent again; letting go is.
    QDBusPendingCall again = call("report", {token, withBackdrop});
    ASSERT_TRUE(answered(again));
    QDBusPendingCall quiet = call("nextCommand", {token});
    EXPECT_FALSE(answered(quiet, 200));
    bridge_->release();
    ASSERT_TRUE(answered(quiet));
    EXPECT_TRUE(quiet.reply().arguments().value(0).toString().contains("release"));
}

TEST_F(KWinScriptBridgeTest, hearsEachActivationReportByReport) {
    // The backend takes our backdrop becoming active for a click on it: a
    // window active in one report and gone from the front in the next must
    // be heard even when the reports come faster than the layout is read.
    const QString token = bridge_->renewToken();
    QList<qint64> heard;
    bridge_->setActivationHandler([&heard](qint64 number) { heard.append(number); });
    const auto reportWith = [](const QString& active, int ax) {
        return QStringLiteral(R"({"outputs": [{"x": 0, "y": 0, "w": 800, "h": 600}],
            "windows": [{"id": "{a}", "pid": 10, "title": "A", "x": %2, "stack": 1, "active": %3},
                        {"id": "{b}", "pid": 20, "title": "B", "stack": 0, "active": %4}]})")
            .arg(ax)
            .arg(active == QLatin1String("A") ? "true" : "false")
            .arg(active == QLatin1String("B") ? "true" : "false");
    };
    const struct {
        QString token;
        QString active;
        int ax;
    } reports[] = {
        {token, "A", 0},   // the first report: A is active
        {token, "B", 0},   // B activated
        {token, "A", 0},   // A again, and at once
        {token, "A", 40},  // A moved, still active: nothing new
        {"stale", "B", 0}, // an old script's report counts for nothing
        {token, "", 0},    // nobody active
        {token, "A", 0},   // A activated again
    };
    for (const auto& r : reports) {
        QDBusPendingCall c = call("report", {r.token, reportWith(r.active, r.ax)});
        ASSERT_TRUE(answered(c));
    }
    EXPECT_EQ(heard, (QList<qint64>{numberOf("A"), numberOf("B"), numberOf("A"), numberOf("A")}));
}

TEST_F(KWinScriptBridgeTest, thePanelIsPlacedWhereTheBackendSaysOnceKWinReportsIt) {
    const QString token = bridge_->renewToken();
    QDBusPendingCall first = call("report", {token, QString(kReport)});
    ASSERT_TRUE(answered(first));

    // The pointer first: the script is asked, and its answer reaches the
    // one who asked.
    std::optional<QPair<QPoint, int>> pointer;
    bridge_->askPointer([&pointer](QPoint at, int active) { pointer = qMakePair(at, active); });
    QDBusPendingCall ask = call("nextCommand", {token});
    ASSERT_TRUE(answered(ask));
    EXPECT_TRUE(ask.reply().arguments().value(0).toString().contains("\"pointer\""));
    QDBusPendingCall answer = call("pointer", {token, 1500, 40, 1});
    ASSERT_TRUE(answered(answer));
    EXPECT_FALSE(answer.isError());
    ASSERT_TRUE(pointer);
    EXPECT_EQ(*pointer, qMakePair(QPoint(1500, 40), 1));

    // A frame for a window KWin has not reported yet waits for it; a window
    // of another process with the same title is not ours.
    bridge_->placeOwnWindow(QStringLiteral("ULVENOR OMBRY"), QRect(1998, 6, 300, 500));
    QDBusPendingCall next = call("nextCommand", {token});
    EXPECT_FALSE(answered(next, 300)) << "placed before KWin knew the window";
    const QString impostor = QStringLiteral(R"({"outputs": [], "windows": [
        {"id": "{x}", "pid": %1, "title": "ULVENOR OMBRY", "stack": 3}]})")
                                 .arg(::getpid() + 1);
    QDBusPendingCall other = call("report", {token, impostor});
    ASSERT_TRUE(answered(other));
    EXPECT_FALSE(answered(next, 200)) << "placed another process's window";

    const QString withPanel = QStringLiteral(R"({"outputs": [], "windows": [
        {"id": "{p}", "pid": %1, "title": "ULVENOR OMBRY", "stack": 3, "active": true}]})")
                                  .arg(::getpid());
    QDBusPendingCall mapped = call("report", {token, withPanel});
    ASSERT_TRUE(answered(mapped));
    ASSERT_TRUE(answered(next));
    const QJsonObject command =
        QJsonDocument::fromJson(next.reply().arguments().value(0).toString().toUtf8()).object();
    EXPECT_EQ(command.value("op").toString(), "place");
    EXPECT_EQ(command.value("id").toString(), "{p}");
    EXPECT_EQ(QRect(command.value("x").toInt(), command.value("y").toInt(),
                    command.value("w").toInt(), command.value("h").toInt()),
              QRect(1998, 6, 300, 500));

    // Carried out once: the next report of the same window asks nothing.
    QDBusPendingCall again = call("report", {token, withPanel});
    ASSERT_TRUE(answered(again));
    QDBusPendingCall quiet = call("nextCommand", {token});
    EXPECT_FALSE(answered(quiet, 200));
}

} // namespace
