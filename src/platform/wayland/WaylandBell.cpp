/*
 * Settles on one way to make the alert sound, then plays it on request. sessionRoute() gathers the
 * facts about the session (program folders, the notification service's capabilities, candidate
 * sound files) and hands them to pickRoute(), which turns them into a route without asking the bus
 * itself. The blocking D-Bus question is thus over before beep(), which just follows the stored
 * route.
 */
#include "platform/wayland/WaylandBell.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>

namespace {

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");

// QStandardPaths::findExecutable falls back to the PATH variable when given an empty list, so an
// empty list is answered here as not found.
QString findIn(const QString& name, const QStringList& searchPaths) {
    return searchPaths.isEmpty() ? QString() : QStandardPaths::findExecutable(name, searchPaths);
}

} // namespace

WaylandBellRoute WaylandBell::pickRoute(const QStringList& searchPaths,
                                        const std::optional<QStringList>& notificationCapabilities,
                                        const QStringList& soundFiles) {
    const QString name = QString::fromLatin1(soundName);
    if (const QString player = findIn(QStringLiteral("canberra-gtk-play"), searchPaths);
        !player.isEmpty()) {
        return {
            WaylandBellRoute::Kind::eventSound,
            player,
            {QStringLiteral("-i"), name, QStringLiteral("-d"), QStringLiteral("ULVENOR OMBRY")}};
    }
    // No service (no value) and a service that does not list sound both fall through to the sound
    // files.
    if (notificationCapabilities && notificationCapabilities->contains(QStringLiteral("sound"))) {
        return {WaylandBellRoute::Kind::notification, {}, {}};
    }
    QString file;
    for (const QString& candidate : soundFiles) {
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    // A player needs a file to play, so without one neither player is looked up and the route is
    // silent.
    if (!file.isEmpty()) {
        for (const char* player : {"pw-play", "paplay"}) {
            if (const QString path = findIn(QString::fromLatin1(player), searchPaths);
                !path.isEmpty()) {
                return {WaylandBellRoute::Kind::soundFile, path, {file}};
            }
        }
    }
    return {};
}

WaylandBellRoute WaylandBell::sessionRoute() {
    const QStringList searchPaths =
        qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    std::optional<QStringList> capabilities;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() != nullptr &&
        bus.interface()->isServiceRegistered(kNotifyService).value()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            kNotifyService, kNotifyPath, kNotifyService, QStringLiteral("GetCapabilities"));
        // Waits at most 500 ms. An error or a timeout leaves capabilities without a value, which
        // pickRoute() treats like no service running.
        const QDBusReply<QStringList> reply = bus.call(ask, QDBus::Block, 500);
        if (reply.isValid()) {
            capabilities = reply.value();
        }
    }
    QStringList soundFiles;
    const QString relative =
        QStringLiteral("sounds/freedesktop/stereo/%1.oga").arg(QString::fromLatin1(soundName));
    // The folders' order is kept, so pickRoute() takes the file from the first folder that has it.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        soundFiles << QDir(folder).filePath(relative);
    }
    return pickRoute(searchPaths, capabilities, soundFiles);
}

void WaylandBell::beep() {
    switch (route_.kind) {
    case WaylandBellRoute::Kind::eventSound:
    case WaylandBellRoute::Kind::soundFile:
        QProcess::startDetached(route_.program, route_.arguments);
        return;
    case WaylandBellRoute::Kind::notification: {
        // A transient notification that exists for its sound: the service
        // plays the theme's sound and keeps nothing in its history.
        QVariantMap hints;
        hints.insert(QStringLiteral("sound-name"), QString::fromLatin1(soundName));
        hints.insert(QStringLiteral("transient"), true);
        // QtDBus derives the wire type from the C++ type: the urgency must travel as a byte, hence
        // uchar and not int.
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(0));
        QDBusMessage notify = QDBusMessage::createMethodCall(
            kNotifyService, kNotifyPath, kNotifyService, QStringLiteral("Notify"));
        // Arguments count by position and type: 0u replaces no earlier notification, 1500 is the
        // display time in milliseconds.
        notify << QStringLiteral("ULVENOR OMBRY") << 0u << QString()
               << QStringLiteral("ULVENOR OMBRY") << QString() << QStringList() << hints << 1500;
        QDBusConnection::sessionBus().asyncCall(notify);
        return;
    }
    case WaylandBellRoute::Kind::silent:
        return;
    }
}
