#pragma once

// A colour as sRGB fractions, the core's toolkit-free colour value. A colour
// may lack an RGB form (for example a pattern taken from a colour picker);
// such a colour converts to the default tint.

struct OmbryRgbColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    /// False when the colour has no RGB form; the components are then unused.
    bool hasRgb = true;

    static OmbryRgbColor withoutRgb() {
        OmbryRgbColor color;
        color.hasRgb = false;
        return color;
    }

    bool operator==(const OmbryRgbColor&) const = default;
};
