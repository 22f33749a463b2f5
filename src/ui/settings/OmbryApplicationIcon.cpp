/*
 * Finds icons by a chain of attempts in which a null QIcon means "try the next": the value from
 * the installed lookup, then the identifier itself as an icon name, then the generic icon. A value
 * that is an absolute path is opened as a file; any other is a name, sought in the icon theme and
 * then in the pixmaps folders. The generic icon and the list of pixmaps folders are worked out on
 * first use and kept while the process runs. A separate check compares an identifier with the
 * application's own names.
 */
#include "ui/settings/OmbryApplicationIcon.h"

#include "OmbryBuildInfo.h"
#include "ui/theme/OmbrySymbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <utility>

namespace {

// Created on the first call, so the lookup can be installed at any point of start-up without
// depending on the order of static initialisation. It starts empty, which ombryApplicationIcon()
// tests before calling it.
OmbryApplicationIconLookup& installedLookup() {
    static OmbryApplicationIconLookup lookup;
    return lookup;
}

QIcon genericIcon() {
    // The choice among the names and the symbol is made once and kept, so the first call should
    // come when the application object and its icon theme are set up.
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

namespace {

/// The icon theme's icon or the pixmaps folders' picture called name; null
/// when neither has one.
QIcon namedIcon(const QString& name) {
    if (name.isEmpty() || name.contains(u'/')) {
        return {};
    }
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull()) {
        return themed;
    }
    return ombryPixmapFolderIcon(name);
}

/// The icon the Icon value names, or null.
QIcon iconForValue(const QString& iconValue) {
    if (QDir::isAbsolutePath(iconValue)) {
        // QIcon loads a file on demand, so the file is checked here, where a failure can still
        // lead to the next attempt.
        const QFileInfo file(iconValue);
        if (file.isFile() && file.isReadable()) {
            return QIcon(iconValue);
        }
        return {};
    }
    return namedIcon(iconValue);
}

} // namespace

QIcon ombryGenericApplicationIcon() {
    return genericIcon();
}

QIcon ombryPixmapFolderIcon(const QString& name, const QStringList& folders) {
    // Checked here as well as in namedIcon(), because this function can be called directly. A name
    // such as "sub/tool" would otherwise reach below the folder.
    if (name.isEmpty() || name.contains(u'/')) {
        return {};
    }
    static const QStringList suffixes{QStringLiteral(".png"), QStringLiteral(".svg"),
                                      QStringLiteral(".xpm")};
    // The order of the folders outranks that of the suffixes: name.xpm in the first folder wins
    // over name.png in the second. Within a folder a single picture wins over a set of sizes.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& suffix : suffixes) {
            const QString path = dir.filePath(name + suffix);
            if (QFileInfo(path).isFile()) {
                return QIcon(path);
            }
        }
        // One picture per size: name_32x32.xpm.
        const QFileInfoList sized = dir.entryInfoList(
            {name + QStringLiteral("_*x*.xpm"), name + QStringLiteral("_*x*.png")}, QDir::Files);
        QIcon icon;
        for (const QFileInfo& file : sized) {
            // For the name "xterm", "xterm_32x32.xpm" leaves "32x32" and then "32", which is a
            // number. The pattern also matches "xterm_color_32x32.xpm", which leaves "color_32"
            // and is passed over as another icon's picture. Only the last suffix is cut, so a name
            // with dots in it keeps its length.
            const QString size = file.completeBaseName().mid(name.size() + 1).section(u'x', 0, 0);
            bool numeric = false;
            size.toInt(&numeric);
            if (numeric) {
                // The sizes gather in one icon, which picks among them when it is drawn.
                icon.addFile(file.filePath());
            }
        }
        if (!icon.isNull()) {
            return icon;
        }
    }
    return {};
}

QIcon ombryPixmapFolderIcon(const QString& name) {
    // Listed once, so a pixmaps folder created later is not searched until the next start.
    // Locations keep their order of precedence, and a repeated one is entered once.
    static const QStringList folders = [] {
        QStringList found;
        for (const QString& data :
             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString pixmaps = QDir(data).filePath(QStringLiteral("pixmaps"));
            if (QFileInfo(pixmaps).isDir() && !found.contains(pixmaps)) {
                found.append(pixmaps);
            }
        }
        return found;
    }();
    return ombryPixmapFolderIcon(name, folders);
}

QIcon ombryIconForDesktopValue(const QString& iconValue) {
    const QIcon icon = iconValue.isEmpty() ? QIcon() : iconForValue(iconValue);
    return icon.isNull() ? genericIcon() : icon;
}

void ombrySetApplicationIconLookup(OmbryApplicationIconLookup lookup) {
    installedLookup() = std::move(lookup);
}

QIcon ombryApplicationIcon(const QString& bundleID) {
    if (bundleID.isEmpty()) {
        return genericIcon();
    }
    // This refers to the installed function itself, not a copy, so a lookup must not install
    // another one while it is being called.
    const OmbryApplicationIconLookup& lookup = installedLookup();
    if (lookup) {
        const QString value = lookup(bundleID);
        if (!value.isEmpty()) {
            if (QIcon icon = iconForValue(value); !icon.isNull()) {
                return icon;
            }
        }
    }
    // No entry, or one naming an icon that is not installed: many
    // applications' icons carry their identifier or window class.
    for (const QString& name : {bundleID, bundleID.toLower()}) {
        if (QIcon icon = namedIcon(name); !icon.isNull()) {
            return icon;
        }
    }
    return genericIcon();
}

bool ombryIsOwnApplication(const QString& bundleID) {
    if (bundleID.isEmpty()) {
        return false;
    }
    // Read at each call, since the application and desktop-file names can be set during start-up;
    // one that is still empty is skipped. Case is ignored, so "Ulvenor-Ombry" matches.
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
