// The painted backdrop: transparent holes (overlapping ones united), the
// layers everywhere else.
#include "platform/wayland/BackdropPainter.h"

#include <gtest/gtest.h>

namespace {

// Leaves glass as the only visible layer, at full opacity, so a pixel's alpha shows directly
// whether it was painted (255) or cut out (0). Tests then change single fields from this base.
OmbryLayerStyle opaqueGlass() {
    OmbryLayerStyle style;
    style.glass.alpha = 1.0;
    style.frostMist.hidden = true;
    style.tint.hidden = true;
    style.sandGrain.hidden = true;
    return style;
}

TEST(BackdropPainterTest, holesAreTransparentAndTheRestCovered) {
    // This constructor leaves the pixels uninitialised, so paint() must set the holes to
    // transparent itself and not merely skip them.
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    BackdropPainter::paint(image, opaqueGlass(), {QRectF(10, 10, 50, 50), QRectF(40, 40, 50, 50)},
                           4.0);
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0); // first hole
    EXPECT_EQ(qAlpha(image.pixel(80, 80)), 0); // second hole
    // The holes span 10 to 60 and 40 to 90 on both axes; an odd-even fill would cover their
    // overlap again.
    EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0); // both: still clear
    EXPECT_EQ(qAlpha(image.pixel(150, 50)), 255);
    // Rounded corners: the hole's very corner stays covered.
    EXPECT_GT(qAlpha(image.pixel(10, 10)), 0);
}

TEST(BackdropPainterTest, layersFollowTheirOpacityAndHiddenLayersDrawNothing) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    OmbryLayerStyle style = opaqueGlass();
    style.glass.alpha = 0.5;
    BackdropPainter::paint(image, style, {}, 0);
    EXPECT_NEAR(qAlpha(image.pixel(5, 5)), 128, 2);

    style.glass.hidden = true;
    // The image still holds the half-opaque glass, so reading 0 also proves that paint() clears
    // the earlier frame.
    BackdropPainter::paint(image, style, {}, 0);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);

    style.tint.hidden = false;
    style.tint.alpha = 1.0;
    style.tint.background = OmbryRgbColor{1.0, 0.0, 0.0, 1.0};
    BackdropPainter::paint(image, style, {}, 0);
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 255));
}

} // namespace
