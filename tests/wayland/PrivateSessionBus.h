#pragma once

// A session bus of the test's own (dbus-daemon), for bridges that talk to a
// desktop's helper over D-Bus: nothing of the machine's session is seen or
// touched. ok() is false when dbus-daemon is not installed or did not start.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            return;
        }
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForReadyRead(5000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateSessionBus() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    static bool installed() {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
    }
    bool ok() const { return !address_.isEmpty(); }
    /// The address to connect to.
    QString address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};
