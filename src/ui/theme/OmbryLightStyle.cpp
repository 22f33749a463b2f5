/*
 * Builds the light palette on the first call of palette() and returns a reference to that one
 * constant object afterwards.
 */
#include "ui/theme/OmbryLightStyle.h"

#include "ui/theme/OmbryRgb.h"

namespace OmbryLightStyle {

const OmbryStylePalette& palette() {
    // Colours are matched to fields by position alone; two swapped lines would still compile and
    // swap their roles.
    static const OmbryStylePalette colors{
        ombryRgb(0.97f, 0.977f, 0.986f),       // background
        ombryRgb(1.0f, 1.0f, 1.0f),            // surface
        ombryRgb(0.955f, 0.964f, 0.977f),      // softSurface
        ombryRgb(0.16f, 0.2f, 0.26f),          // primary
        ombryRgb(0.37f, 0.43f, 0.51f),         // secondary
        ombryRgb(0.28f, 0.39f, 0.54f),         // accent
        ombryRgb(0.87f, 0.91f, 0.96f),         // selected
        ombryRgb(0.79f, 0.83f, 0.88f, 0.7f),   // stroke
        ombryRgb(0.21f, 0.27f, 0.34f, 0.085f), // shadow
    };
    return colors;
}

} // namespace OmbryLightStyle
