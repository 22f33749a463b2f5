#pragma once

// The icon of a running application for the settings window's lists: the
// icon its desktop entry names (the application installs the lookup, which
// matches desktop-file id, StartupWMClass or window class), resolved through
// the icon theme or as a file; when there is none, the theme's generic
// application icon, and without a theme our own window symbol.

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

/// Answers the Icon value of the desktop entry of the application whose
/// identifier it is given ("" when it has none).
using OmbryApplicationIconLookup = std::function<QString(const QString& bundleID)>;

/// Installs the lookup ombryApplicationIcon() uses; an empty function (the
/// default) gives every application the generic icon. Main thread only.
void ombrySetApplicationIconLookup(OmbryApplicationIconLookup lookup);

/// The icon for the application whose identifier is bundleID: its desktop
/// entry's icon; else, when the entry names none that exists, the icon
/// theme's icon named like the identifier (window classes such as "XTerm"
/// usually name one, in lower case); else the generic icon.
QIcon ombryApplicationIcon(const QString& bundleID);

/// The icon for the Icon value of a desktop entry ("" when it has none):
/// a readable absolute path gives that file, a name the icon theme's icon or
/// a picture of that name in the pixmaps folders (see
/// ombryPixmapFolderIcon()); anything else the generic application icon.
QIcon ombryIconForDesktopValue(const QString& iconValue);

/// The theme's generic application icon, or our own window symbol.
QIcon ombryGenericApplicationIcon();

/// A picture called name in one of folders (by default the "pixmaps"
/// folders of the XDG data folders), as older applications install them:
/// name.png, name.svg or name.xpm, or one file per size such as
/// name_32x32.xpm and name_48x48.xpm. Null when there is none.
QIcon ombryPixmapFolderIcon(const QString& name, const QStringList& folders);
QIcon ombryPixmapFolderIcon(const QString& name);

/// Whether an application listed as bundleID is this application itself
/// (its identifier, its desktop-file name or its window class, which is what
/// the window system reports for it).
bool ombryIsOwnApplication(const QString& bundleID);
