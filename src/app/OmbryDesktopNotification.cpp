/*
 * Builds one Notify call for the session bus and queues it, so the result tells only whether the
 * message could be sent, not whether a notification appeared.
 */
#include "app/OmbryDesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

bool OmbryDesktopNotification::send(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The order and the exact integer types matter: D-Bus checks a call by its signature, here
    // susssasa{sv}i.
    call << QStringLiteral("ULVENOR OMBRY") // application name
         << quint32(0)                      // replaces nothing
         << QStringLiteral("ulvenor-ombry") // icon
         << summary << body.toHtmlEscaped() << QStringList() << QVariantMap()
         << qint32(-1); // the service's own timeout
    return bus.send(call);
}
