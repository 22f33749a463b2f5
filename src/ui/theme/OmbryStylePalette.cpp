/*
 * Picks by the caller's flag alone and hands the palette back by reference.
 */
#include "ui/theme/OmbryStylePalette.h"

#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryLightStyle.h"

const OmbryStylePalette& ombryStyle(bool light) {
    return light ? OmbryLightStyle::palette() : OmbryDarkStyle::palette();
}
