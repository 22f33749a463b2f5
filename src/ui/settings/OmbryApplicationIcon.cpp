#include "ui/settings/OmbryApplicationIcon.h"

#include "OmbryBuildInfo.h"
#include "ui/theme/OmbrySymbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

namespace {

OmbryApplicationIconLookup& installedLookup() {
    static OmbryApplicationIconLookup lookup;
    return lookup;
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

void ombrySetApplicationIconLookup(OmbryApplicationIconLookup lookup) {
    installedLookup() = std::move(lookup);
}

QIcon ombryApplicationIcon(const QString& bundleID) {
    const OmbryApplicationIconLookup& lookup = installedLookup();
    if (bundleID.isEmpty() || !lookup) {
        return genericIcon();
    }
    return ombryIconForDesktopValue(lookup(bundleID));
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
