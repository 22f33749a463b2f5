#pragma once

// One desktop notification through the session's notification service
// (org.freedesktop.Notifications on the session bus), sent without waiting
// for an answer. Nothing happens where no service runs. The body is sent
// escaped, since a service may read markup in it. Main thread.

#include <QString>

namespace OmbryDesktopNotification {

/// Asks the notification service to show summary and body; false when there
/// is no session bus to ask.
bool send(const QString& summary, const QString& body);

} // namespace OmbryDesktopNotification
