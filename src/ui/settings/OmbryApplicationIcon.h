#pragma once

// The icon of a running application for the settings window's lists: the
// icon its desktop entry names (matched by desktop-file id, StartupWMClass or
// window class), resolved through the icon theme or as a file; when there is
// none, the theme's generic application icon, and without a theme our own
// window symbol. Desktop entries are read once per process.

#include <QIcon>
#include <QString>
#include <QStringList>

/// The icon for the application whose identifier is bundleID.
QIcon ombryApplicationIcon(const QString& bundleID);

/// The icon for the Icon value of a desktop entry ("" when it has none):
/// a readable absolute path gives that file, a name the icon theme's icon;
/// anything else the generic application icon.
QIcon ombryIconForDesktopValue(const QString& iconValue);

/// Whether an application listed as bundleID is this application itself
/// (its identifier, its desktop-file name or its window class, which is what
/// the window system reports for it).
bool ombryIsOwnApplication(const QString& bundleID);
