#include "ui/settings/OmbryApplicationIcon.h"

#include "OmbryBuildInfo.h"
#include "platform/desktop/XdgDesktopEntries.h"
#include "ui/theme/OmbrySymbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <memory>

namespace {

XdgDesktopEntries& entries() {
    static auto* instance = new XdgDesktopEntries(XdgDesktopEntries::environmentDataFolders(),
                                                  XdgDesktopEntries::environmentLocale());
    return *instance;
}

QIcon genericIcon() {
    static const QIcon icon = [] {
        for (const QString& name :
             {QStringLiteral("application-x-executable"), QStringLiteral("applications-other"),
              QStringLiteral("application-default-icon")}) {
            const QIcon themed = QIcon::fromTheme(name);
            if (!themed.isNull()) {
                return themed;
            }
        }
        return ombrySymbolIcon(QStringLiteral("macwindow.on.rectangle"), QColor(0x7A, 0x80, 0x8A),
                               25);
    }();
    return icon;
}

} // namespace

QIcon ombryIconForDesktopValue(const QString& iconValue) {
    if (iconValue.isEmpty()) {
        return genericIcon();
    }
    if (QDir::isAbsolutePath(iconValue)) {
        const QFileInfo file(iconValue);
        if (file.isFile() && file.isReadable()) {
            const QIcon icon(iconValue);
            if (!icon.isNull()) {
                return icon;
            }
        }
        return genericIcon();
    }
    const QIcon themed = QIcon::fromTheme(iconValue);
    return themed.isNull() ? genericIcon() : themed;
}

QIcon ombryApplicationIcon(const QString& bundleID) {
    if (bundleID.isEmpty()) {
        return genericIcon();
    }
    const std::optional<XdgDesktopEntries::Entry> entry = entries().find(bundleID, bundleID);
    return ombryIconForDesktopValue(entry ? entry->icon : QString());
}

bool ombryIsOwnApplication(const QString& bundleID) {
    if (bundleID.isEmpty()) {
        return false;
    }
    const QStringList own{QString::fromUtf8(OmbryBuildInfo::bundleIdentifier),
                          QStringLiteral("ulvenor-ombry"), QCoreApplication::applicationName(),
                          QGuiApplication::desktopFileName()};
    for (const QString& name : own) {
        if (!name.isEmpty() && bundleID.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}
