/*
 * Registers one action with KDE's global shortcut service and runs a handler when the service
 * signals its press. Registration and signal delivery are separate: registered_ tracks the entry
 * in the service and connected_ the D-Bus subscription, so each can be set up or undone without
 * the other. Service calls block for up to 3 seconds.
 */
#include "platform/wayland/KGlobalAccelHotKey.h"

#include "platform/SystemLogPort.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace {

const QString kService = QStringLiteral("org.kde.kglobalaccel");
const QString kPath = QStringLiteral("/kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString kComponent = QStringLiteral("ulvenor-ombry");
const QString kAction = QStringLiteral("toggle");
/// setShortcut flags: make the key the present one, ignore any stored one.
constexpr uint kSetPresent = 2;
/// Where the service sends the component's presses.
const QString kComponentPath = QStringLiteral("/component/ulvenor_ombry");
constexpr uint kNoAutoloading = 4;

QDBusMessage callService(const QDBusConnection& bus, const QString& method,
                         const QList<QVariant>& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, 3000);
}

} // namespace

KGlobalAccelHotKey::KGlobalAccelHotKey(QDBusConnection bus, SystemLogPort& log)
    : bus_(std::move(bus)), log_(log) {}

KGlobalAccelHotKey::~KGlobalAccelHotKey() {
    // The subscription goes before the entry; either step does nothing if it was not set up.
    removePressHandler();
    unregisterHotKey();
}

// Two identifying names followed by two readable ones. doRegister and setShortcut must be given
// the same list, while unregister takes only the first two.
QStringList KGlobalAccelHotKey::actionId() {
    return {kComponent, kAction, QStringLiteral("Ulvenor Ombry"),
            QStringLiteral("Toggle the backdrop")};
}

int KGlobalAccelHotKey::registerHotKey() {
    if (registered_) {
        return 0;
    }
    const QDBusMessage done = callService(bus_, QStringLiteral("doRegister"), {actionId()});
    if (done.type() != QDBusMessage::ReplyMessage) {
        log_.log(QStringLiteral("[OMBRY] Shortcut: the global shortcut service does not answer "
                                "(%1)")
                     .arg(done.errorMessage()));
        return unavailable;
    }
    // Set before the key is requested, because the conflict path below relies on
    // unregisterHotKey(), which does nothing while this is false.
    registered_ = true;
    // fromValue fixes the D-Bus types: an integer list for the keys and an unsigned flag word,
    // here 2 | 4 = 6.
    const QDBusMessage set = callService(bus_, QStringLiteral("setShortcut"),
                                         {actionId(), QVariant::fromValue(QList<int>{keyCode}),
                                          QVariant::fromValue(kSetPresent | kNoAutoloading)});
    QList<int> granted;
    if (set.type() == QDBusMessage::ReplyMessage && !set.arguments().isEmpty()) {
        granted = qdbus_cast<QList<int>>(set.arguments().first());
    }
    // The service answers with the keys it actually assigned, so success means finding ours among
    // them. An error reply leaves the list empty and takes the same path.
    if (!granted.contains(keyCode)) {
        log_.log(QStringLiteral("[OMBRY] Shortcut: Ctrl+Alt+Meta+F is taken by another "
                                "global shortcut; not registered"));
        unregisterHotKey();
        return conflict;
    }
    return 0;
}

int KGlobalAccelHotKey::installPressHandler(std::function<void()> onPress) {
    onPress_ = std::move(onPress);
    // Subscribes once; a later call only swaps the handler, as a second subscription would run it
    // twice per press.
    if (!connected_) {
        connected_ =
            bus_.connect(kService, kComponentPath, QStringLiteral("org.kde.kglobalaccel.Component"),
                         QStringLiteral("globalShortcutPressed"), this,
                         SLOT(pressed(QString, QString, qlonglong)));
    }
    return connected_ ? 0 : unavailable;
}

void KGlobalAccelHotKey::unregisterHotKey() {
    if (!registered_) {
        return;
    }
    // Cleared before the call and whatever the reply, so the entry is removed at most once per
    // registration.
    registered_ = false;
    callService(bus_, QStringLiteral("unregister"), {kComponent, kAction});
}

void KGlobalAccelHotKey::removePressHandler() {
    if (connected_) {
        bus_.disconnect(kService, kComponentPath, QStringLiteral("org.kde.kglobalaccel.Component"),
                        QStringLiteral("globalShortcutPressed"), this,
                        SLOT(pressed(QString, QString, qlonglong)));
        connected_ = false;
    }
    onPress_ = nullptr;
}

void KGlobalAccelHotKey::pressed(const QString& component, const QString& action, qlonglong) {
    // The signal covers the whole component, so the action is compared too. The name here has a
    // hyphen, while the object path above spells it with an underscore.
    if (component == kComponent && action == kAction && onPress_) {
        onPress_();
    }
}
