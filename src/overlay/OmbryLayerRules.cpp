/*
 * Turns a configuration and an appearance into one layer style without keeping state. The mode
 * decides whether the frost and tint layers take part, and the clamped strengths decide how
 * strongly. The frost strength drives both glass and mist, while the tint amount drives both the
 * colour layer and, in colour mode, the grain.
 */
#include "overlay/OmbryLayerRules.h"

#include "values/BackdropMode.h"
#include "values/OmbryColor.h"
#include "values/OmbryIntensity.h"

namespace OmbryLayerRules {

namespace {

// An explicit tone wins over the interface mode; only when both are automatic does the glass
// inherit its appearance.
OmbryGlassAppearance glassAppearance(FrostTone tone, OmbryAppearanceMode mode) {
    switch (tone) {
    case FrostTone::light:
        return OmbryGlassAppearance::light;
    case FrostTone::dark:
        return OmbryGlassAppearance::dark;
    case FrostTone::automatic:
        break;
    }
    switch (mode) {
    case OmbryAppearanceMode::light:
        return OmbryGlassAppearance::light;
    case OmbryAppearanceMode::dark:
        return OmbryGlassAppearance::dark;
    case OmbryAppearanceMode::automatic:
        break;
    }
    return OmbryGlassAppearance::inherited;
}

OmbryRgbColor withAlpha(OmbryRgbColor color, double alpha) {
    color.alpha = alpha;
    return color;
}

} // namespace

OmbryGlassMaterial material(GlassDepth depth) {
    switch (depth) {
    case GlassDepth::soft:
        return OmbryGlassMaterial::underWindowBackground;
    case GlassDepth::frosted:
        return OmbryGlassMaterial::popover;
    case GlassDepth::dense:
        break;
    }
    return OmbryGlassMaterial::hudWindow;
}

double mistLevel(FrostTone tone, const OmbryOverlayAppearance& appearance) {
    // Here an automatic tone is resolved fully: interface mode light on a dark system gives 0.97,
    // because the mode outranks the system scheme.
    const bool dark =
        tone == FrostTone::dark || (tone == FrostTone::automatic && appearance.interfaceIsDark());
    return dark ? darkMistLevel : lightMistLevel;
}

OmbryLayerStyle style(const BackdropConfiguration& config,
                      const OmbryOverlayAppearance& appearance) {
    const double frost = OmbryIntensity::clamped(config.frostStrength());
    const double tint = OmbryIntensity::clamped(config.tintOpacity());
    const bool frostShown = usesFrost(config.mode());
    const bool tintShown = usesTint(config.mode());
    const bool colorMode = config.mode() == BackdropMode::color;

    OmbryLayerStyle result;
    result.glassAppearance = glassAppearance(config.frostTone(), appearance.mode);
    // Carried along because glassAppearance may be inherited, which does not itself say light or
    // dark.
    result.inheritedAppearanceIsDark = appearance.systemScheme == OmbryColorScheme::dark;
    result.glassMaterial = material(config.glassDepth());

    result.glass.hidden = !frostShown || frost <= 0;
    // The alpha is zeroed as well as the layer hidden, so both fields agree when the mode shows no
    // frost.
    result.glass.alpha = frostShown ? OmbryIntensity::blurOpacity(frost) : 0.0;

    const double level = mistLevel(config.frostTone(), appearance);
    result.frostMist.hidden = !frostShown || frost <= 0;
    result.frostMist.background =
        OmbryRgbColor{level, level, level, frostShown ? OmbryIntensity::fogOpacity(frost) : 0.0};

    result.tint.hidden = !tintShown || tint <= 0;
    result.tint.background =
        withAlpha(OmbryColor::rgbColor(config.tintHex()), tintShown ? tint : 0.0);

    result.sandGrain.hidden = !(colorMode && tint > 0);
    // A tint of 0.5 in colour mode gives a grain alpha of 0.475.
    result.sandGrain.alpha = colorMode ? tint * grainFactor : 0.0;

    return result;
}

} // namespace OmbryLayerRules
