/*
 * Combines two sources into one answer: the portal's last reading, held in portalDark_, and the
 * application palette when that is empty. isDark() works the answer out afresh on each call. A
 * D-Bus signal and a palette event both compare it with lastDark_ and emit changed() only on a
 * difference, so repeated notices stay quiet.
 */
#include "ui/theme/OmbrySystemColorScheme.h"

#include "preferences/OmbryAppearancePreferences.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr int kPortalTimeoutMs = 400;

// The portal wraps the value in one or two variants depending on its
// version.
std::optional<uint> unwrap(QVariant value) {
    // Each pass peels one layer. A uint inside two variants takes two passes and leaves the loop
    // on the third; the bound keeps deeper nesting from going on, and the conversion below then
    // decides.
    for (int depth = 0; depth < 3; ++depth) {
        if (value.canConvert<QDBusVariant>() &&
            value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
            continue;
        }
        // A value that Qt has not demarshalled yet arrives as a QDBusArgument and has to be
        // streamed out before its content can be read.
        if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            QDBusVariant inner;
            argument >> inner;
            value = inner.variant();
            continue;
        }
        break;
    }
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok ? std::optional<uint>(number) : std::nullopt;
}

} // namespace

std::optional<bool> OmbrySystemColorScheme::darkFromPortal(uint value) {
    switch (value) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return std::nullopt;
    }
}

bool OmbrySystemColorScheme::darkFromWindowLightness(int lightness) {
    // The middle of the 0 to 255 range: 127 is dark, 128 is light.
    return lightness < 128;
}

OmbrySystemColorScheme::OmbrySystemColorScheme(QObject* parent) : QObject(parent) {
    readPortal();
    // The string-based SLOT form is needed because D-Bus signals are connected by name at run
    // time; its parameter types must keep matching the slot's.
    QDBusConnection::sessionBus().connect(
        kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    if (qGuiApp) {
        qGuiApp->installEventFilter(this);
    }
    // Set after the portal has been read, so the first notice is compared with the real starting
    // state and not with the default false.
    lastDark_ = isDark();
    OmbryAppearancePreferences::setSystemIsDarkProvider([this] { return isDark(); });
}

OmbrySystemColorScheme::~OmbrySystemColorScheme() {
    // The provider captures this, so it has to be withdrawn before the object goes.
    OmbryAppearancePreferences::setSystemIsDarkProvider({});
}

bool OmbrySystemColorScheme::isDark() const {
    if (portalDark_) {
        return *portalDark_;
    }
    if (!qGuiApp) {
        return false;
    }
    return darkFromWindowLightness(QGuiApplication::palette().color(QPalette::Window).lightness());
}

void OmbrySystemColorScheme::readPortal() {
    if (!QDBusConnection::sessionBus().isConnected()) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    // Blocks the calling thread for at most 400 ms. An error or timeout leaves portalDark_ empty,
    // and the palette decides.
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    if (const std::optional<uint> value = unwrap(reply.arguments().first())) {
        portalDark_ = darkFromPortal(*value);
    }
}

void OmbrySystemColorScheme::portalSettingChanged(const QString& group, const QString& key,
                                                  const QDBusVariant& value) {
    if (group != kGroup || key != kKey) {
        return;
    }
    if (const std::optional<uint> number = unwrap(value.variant())) {
        // A change to 0 empties portalDark_ and hands the decision back to the palette, while an
        // unreadable value keeps the earlier answer.
        portalDark_ = darkFromPortal(*number);
    }
    if (isDark() != lastDark_) {
        lastDark_ = isDark();
        emit changed();
    }
}

bool OmbrySystemColorScheme::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of its other objects too, hence the test of
    // watched. While the portal states a preference, a palette change leaves isDark() as it was
    // and nothing is emitted.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange &&
        isDark() != lastDark_) {
        lastDark_ = isDark();
        emit changed();
    }
    return QObject::eventFilter(watched, event);
}
