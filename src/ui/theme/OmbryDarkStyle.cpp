/*
 * Builds the dark palette on the first call of palette() and hands out the same constant object
 * from then on.
 */
#include "ui/theme/OmbryDarkStyle.h"

#include "ui/theme/OmbryRgb.h"

namespace OmbryDarkStyle {

const OmbryStylePalette& palette() {
    // Values go in by position, so their order must match the order of the fields in
    // OmbryStylePalette.
    static const OmbryStylePalette colors{
        ombryRgb(0.075f, 0.094f, 0.122f),     // background
        ombryRgb(0.13f, 0.157f, 0.199f),      // surface
        ombryRgb(0.172f, 0.205f, 0.258f),     // softSurface
        ombryRgb(0.958f, 0.971f, 0.986f),     // primary
        ombryRgb(0.75f, 0.803f, 0.862f),      // secondary
        ombryRgb(0.707f, 0.798f, 0.899f),     // accent
        ombryRgb(0.215f, 0.277f, 0.359f),     // selected
        ombryRgb(0.56f, 0.64f, 0.74f, 0.29f), // stroke
        ombryRgb(0.0f, 0.0f, 0.0f, 0.22f),    // shadow
    };
    return colors;
}

} // namespace OmbryDarkStyle
