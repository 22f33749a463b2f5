/*
 * Resolves the interface mode against the system scheme: an explicit mode decides alone, and
 * automatic follows the system.
 */
#include "overlay/OmbryOverlayAppearance.h"

#include "preferences/OmbryAppearancePreferences.h"

bool OmbryOverlayAppearance::interfaceIsDark() const {
    switch (mode) {
    case OmbryAppearanceMode::dark:
        return true;
    case OmbryAppearanceMode::light:
        return false;
    case OmbryAppearanceMode::automatic:
        break;
    }
    return systemScheme == OmbryColorScheme::dark;
}

// Ignores mode on purpose of its contract: with mode light on a dark system this is still "dark",
// so styleSignature adds the mode separately.
QString OmbryOverlayAppearance::effectiveAppearanceName() const {
    return systemScheme == OmbryColorScheme::dark ? QStringLiteral("dark")
                                                  : QStringLiteral("light");
}

OmbryOverlayAppearance OmbryOverlayAppearance::current() {
    return {OmbryAppearancePreferences::shared().mode(),
            OmbryAppearancePreferences::systemScheme()};
}
