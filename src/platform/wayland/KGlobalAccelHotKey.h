#pragma once

// The shortcut on KDE Plasma: Ctrl+Alt+Meta+F registered with the desktop's
// global shortcut service (org.kde.kglobalaccel, served by KWin), which
// sends its presses back as a D-Bus signal. A combination another action
// already holds is reported as a conflict, as a refused grab is on X11.
// Unregistering removes our entry, so the user's shortcut list is left as
// it was. Main thread.

#include "platform/HotKeyPort.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class SystemLogPort;

class KGlobalAccelHotKey final : public QObject, public HotKeyPort {
    Q_OBJECT
public:
    /// registerHotKey()'s status when another action holds the combination.
    static constexpr int conflict = 2;
    /// registerHotKey()'s status when the service does not answer.
    static constexpr int unavailable = 3;
    /// Ctrl+Alt+Meta+F as a Qt key code.
    static constexpr int keyCode = 0x1c000046;

    KGlobalAccelHotKey(QDBusConnection bus, SystemLogPort& log);
    ~KGlobalAccelHotKey() override;

    int registerHotKey() override;
    int installPressHandler(std::function<void()> onPress) override;
    void unregisterHotKey() override;
    void removePressHandler() override;

private slots:
    void pressed(const QString& component, const QString& action, qlonglong timestamp);

private:
    static QStringList actionId();

    QDBusConnection bus_;
    SystemLogPort& log_;
    std::function<void()> onPress_;
    bool registered_ = false;
    bool connected_ = false;
};
