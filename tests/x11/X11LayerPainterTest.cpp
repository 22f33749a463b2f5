// Painting the four layers and cutting the even-odd holes.
#include "platform/x11/X11LayerPainter.h"

#include <gtest/gtest.h>

namespace {

// Checks painted layers by sampling single pixels, mostly their alpha. The painting tests start
// from a style with its four layers hidden and switch on just the one under test, so a sampled
// value can come from no other layer. The band and grain tests need no style: they check the
// geometry of a rounded rectangle and the shared noise tile directly.
OmbryLayerStyle hiddenStyle() {
    OmbryLayerStyle style;
    for (OmbryLayerStyle::Layer* layer :
         {&style.glass, &style.frostMist, &style.tint, &style.sandGrain}) {
        layer->hidden = true;
    }
    return style;
}

} // namespace

TEST(X11LayerPainter, HiddenLayersPaintNothing) {
    const QImage image = X11LayerPainter::paint(QSize(8, 8), hiddenStyle(), true);
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0);
    // Without a compositor the window is opaque whatever the style.
    const QImage opaque = X11LayerPainter::paint(QSize(8, 8), hiddenStyle(), false);
    EXPECT_EQ(qAlpha(opaque.pixel(3, 3)), 255);
}

TEST(X11LayerPainter, TintUsesItsColourAtTheLayerAlpha) {
    OmbryLayerStyle style = hiddenStyle();
    style.tint.hidden = false;
    style.tint.alpha = 0.5;
    style.tint.background = OmbryRgbColor{1.0, 0.0, 0.0, 1.0};
    const QImage image = X11LayerPainter::paint(QSize(8, 8), style, true);
    const QColor pixel = image.pixelColor(4, 4); // not premultiplied
    // Half of 255 is 127.5, so rounding either way must pass. Red gets a wider margin because
    // dividing the stored colour by its alpha loses precision.
    EXPECT_NEAR(pixel.alpha(), 128, 2);
    EXPECT_NEAR(pixel.red(), 255, 3);
    EXPECT_EQ(pixel.green(), 0);
}

TEST(X11LayerPainter, HolesFollowTheEvenOddRule) {
    OmbryLayerStyle style = hiddenStyle();
    style.frostMist.hidden = false;
    // The layer's alpha stays at its default, and the checks for 255 below rely on that painting
    // fully opaque.
    style.frostMist.background = OmbryRgbColor{0.5, 0.5, 0.5, 1.0};
    QImage image = X11LayerPainter::paint(QSize(100, 100), style, true);
    // The holes overlap from 30 to 50 on both axes, so (40, 40) lies in two of them and an even
    // count keeps it painted.
    X11LayerPainter::cutHoles(image, {QRectF(10, 10, 40, 40), QRectF(30, 30, 40, 40)}, 8);
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);   // only the first hole
    EXPECT_EQ(qAlpha(image.pixel(60, 60)), 0);   // only the second hole
    EXPECT_EQ(qAlpha(image.pixel(40, 40)), 255); // both: covered again
    EXPECT_EQ(qAlpha(image.pixel(90, 5)), 255);  // outside every hole
    // With radius 8 the arc is centred on (18, 18), about 10.6 from this pixel's centre, so the
    // pixel lies outside the hole.
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 255); // the rounded corner stays
}

TEST(X11LayerPainter, RoundedBandsAreDisjointAndRounded) {
    const QRect rect(10, 20, 50, 30);
    const QList<QRect> bands = X11LayerPainter::roundedBands(rect, 8);
    int area = 0;
    for (int i = 0; i < bands.size(); ++i) {
        EXPECT_TRUE(rect.contains(bands[i]));
        area += bands[i].width() * bands[i].height();
        // Starting at i + 1 tests each pair once. Disjoint bands also make the summed area the
        // true covered area, which the comparison with 50 × 30 = 1500 needs.
        for (int j = i + 1; j < bands.size(); ++j) {
            EXPECT_FALSE(bands[i].intersects(bands[j]));
        }
    }
    auto covered = [&](QPoint p) {
        return std::any_of(bands.begin(), bands.end(),
                           [&](const QRect& b) { return b.contains(p); });
    };
    EXPECT_FALSE(covered(rect.topLeft()));
    EXPECT_FALSE(covered(rect.bottomRight()));
    EXPECT_TRUE(covered(rect.center()));
    EXPECT_TRUE(covered(QPoint(rect.left(), rect.center().y())));
    EXPECT_LT(area, rect.width() * rect.height());
    EXPECT_TRUE(X11LayerPainter::roundedBands(QRect(0, 0, 0, 10), 8).isEmpty());
}

TEST(X11LayerPainter, GrainTileIsMostlyTransparentAndStable) {
    const QImage& tile = X11LayerPainter::grainTile();
    int specks = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            specks += qAlpha(tile.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(specks, 0);
    EXPECT_LT(specks, tile.width() * tile.height() / 2);
    // Compares addresses, not pixels: both calls must return a reference to the same image.
    EXPECT_EQ(&tile, &X11LayerPainter::grainTile());
}
