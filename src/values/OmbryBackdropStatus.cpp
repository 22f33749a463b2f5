/*
 * Gives each status its English sentence. Because the text doubles as a lookup key, changing one
 * character here, even the dash or the ellipsis, also changes the key that a translation must be
 * filed under.
 */
#include "values/OmbryBackdropStatus.h"

QString message(OmbryBackdropStatus status) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a status is added.
    switch (status) {
    case OmbryBackdropStatus::paused:
        return QStringLiteral("Paused \u2014 settings saved");
    case OmbryBackdropStatus::noWindow:
        return QStringLiteral("Select an ordinary app window to focus");
    case OmbryBackdropStatus::applying:
        return QStringLiteral("Applying background effect\u2026");
    case OmbryBackdropStatus::active:
        return QStringLiteral("Background effect active");
    case OmbryBackdropStatus::unverified:
        return QStringLiteral("Cannot verify window order \u2014 use Compatibility mode");
    case OmbryBackdropStatus::orderingUnavailable:
        return QStringLiteral("macOS blocked background positioning \u2014 try Compatibility mode");
    case OmbryBackdropStatus::compatibility:
        return QStringLiteral("Compatibility mode: live window cutout");
    case OmbryBackdropStatus::needsAccessibility:
        return QStringLiteral("Compatibility mode needs Accessibility access");
    }
    return {};
}
