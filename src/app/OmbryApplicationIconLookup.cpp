#include "app/OmbryApplicationIconLookup.h"

#include "platform/desktop/XdgDesktopEntries.h"
#include "ui/settings/OmbryApplicationIcon.h"

#include <memory>

void ombryInstallDesktopEntryIcons() {
    // The entries are read on the first lookup and kept.
    auto entries = std::make_shared<XdgDesktopEntries>(XdgDesktopEntries::environmentDataFolders(),
                                                       XdgDesktopEntries::environmentLocale());
    ombrySetApplicationIconLookup([entries](const QString& bundleID) {
        const std::optional<XdgDesktopEntries::Entry> entry = entries->find(bundleID, bundleID);
        return entry ? entry->icon : QString();
    });
}
