#include "ui/theme/OmbryDarkStyle.h"

namespace {

QColor rgb(float red, float green, float blue, float alpha = 1.0f) {
    return QColor::fromRgbF(red, green, blue, alpha);
}

} // namespace

namespace OmbryDarkStyle {

const OmbryStylePalette& palette() {
    static const OmbryStylePalette colors{
        rgb(0.075f, 0.094f, 0.122f),     // background
        rgb(0.13f, 0.157f, 0.199f),      // surface
        rgb(0.172f, 0.205f, 0.258f),     // softSurface
        rgb(0.958f, 0.971f, 0.986f),     // primary
        rgb(0.75f, 0.803f, 0.862f),      // secondary
        rgb(0.707f, 0.798f, 0.899f),     // accent
        rgb(0.215f, 0.277f, 0.359f),     // selected
        rgb(0.56f, 0.64f, 0.74f, 0.29f), // stroke
        rgb(0.0f, 0.0f, 0.0f, 0.22f),    // shadow
    };
    return colors;
}

} // namespace OmbryDarkStyle
