#pragma once

// Hands the settings window's application lists the desktop entries of the
// installed applications.

/// Installs the lookup of an application's icon in the desktop entries of
/// the XDG data folders (read on the first lookup) for ombryApplicationIcon(),
/// and the freedesktop fallback icon theme where the platform names none.
void ombryInstallDesktopEntryIcons();
