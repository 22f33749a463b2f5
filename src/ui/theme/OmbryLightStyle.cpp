#include "ui/theme/OmbryLightStyle.h"

namespace {

QColor rgb(float red, float green, float blue, float alpha = 1.0f) {
    return QColor::fromRgbF(red, green, blue, alpha);
}

} // namespace

namespace OmbryLightStyle {

const OmbryStylePalette& palette() {
    static const OmbryStylePalette colors{
        rgb(0.97f, 0.977f, 0.986f),       // background
        rgb(1.0f, 1.0f, 1.0f),            // surface
        rgb(0.955f, 0.964f, 0.977f),      // softSurface
        rgb(0.16f, 0.2f, 0.26f),          // primary
        rgb(0.37f, 0.43f, 0.51f),         // secondary
        rgb(0.28f, 0.39f, 0.54f),         // accent
        rgb(0.87f, 0.91f, 0.96f),         // selected
        rgb(0.79f, 0.83f, 0.88f, 0.7f),   // stroke
        rgb(0.21f, 0.27f, 0.34f, 0.085f), // shadow
    };
    return colors;
}

} // namespace OmbryLightStyle
