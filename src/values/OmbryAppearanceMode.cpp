/*
 * Turns the picked appearance into a symbol name and a light-or-dark answer. ombryIsLight() builds
 * on preferredColorScheme(), so the rule for what each mode forces is written once.
 */
#include "values/OmbryAppearanceMode.h"

QString symbol(OmbryAppearanceMode mode) {
    switch (mode) {
    case OmbryAppearanceMode::automatic:
        return QStringLiteral("circle.lefthalf.filled");
    case OmbryAppearanceMode::light:
        return QStringLiteral("sun.max");
    case OmbryAppearanceMode::dark:
        return QStringLiteral("moon.stars");
    }
    return {};
}

std::optional<OmbryColorScheme> preferredColorScheme(OmbryAppearanceMode mode) {
    switch (mode) {
    case OmbryAppearanceMode::automatic:
        return std::nullopt;
    case OmbryAppearanceMode::light:
        return OmbryColorScheme::light;
    case OmbryAppearanceMode::dark:
        return OmbryColorScheme::dark;
    }
    return std::nullopt;
}

bool ombryIsLight(OmbryAppearanceMode mode, OmbryColorScheme inherited) {
    // A forced scheme wins over inherited: light inside dark surroundings gives true, while
    // automatic there has an empty optional, falls back to dark and gives false.
    return preferredColorScheme(mode).value_or(inherited) == OmbryColorScheme::light;
}
