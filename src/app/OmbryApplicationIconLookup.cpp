#include "app/OmbryApplicationIconLookup.h"

#include "platform/desktop/XdgDesktopEntries.h"
#include "ui/settings/OmbryApplicationIcon.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

void ombryInstallDesktopEntryIcons() {
    // A platform without a desktop theme (no platform theme plug-in) names no
    // icon theme and searches no icon folder: use the freedesktop fallback
    // theme in the XDG data folders, where applications install their icons.
    if (QIcon::themeName().isEmpty()) {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& data :
             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString icons = QDir(data).filePath(QStringLiteral("icons"));
            if (!paths.contains(icons)) {
                paths.append(icons);
            }
        }
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    // The entries are read on the first lookup and kept.
    auto entries = std::make_shared<XdgDesktopEntries>(XdgDesktopEntries::environmentDataFolders(),
                                                       XdgDesktopEntries::environmentLocale());
    ombrySetApplicationIconLookup([entries](const QString& bundleID) {
        const std::optional<XdgDesktopEntries::Entry> entry = entries->find(bundleID, bundleID);
        return entry ? entry->icon : QString();
    });
}
