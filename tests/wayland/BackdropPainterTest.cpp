// The painted backdrop: transparent holes (overlapping ones united), the
// layers everywhere else.
#include "platform/wayland/BackdropPainter.h"

#include <gtest/gtest.h>

namespace {

// Baseline for the painting tests: glass at full opacity is the one layer drawn among the four set
// here, so a pixel's alpha tells directly whether glass reached it. Tests change single fields on
// their own copy.
OmbryLayerStyle opaqueGlass() {
    OmbryLayerStyle style;
    style.glass.alpha = 1.0;
    style.frostMist.hidden = true;
    style.tint.hidden = true;
    style.sandGrain.hidden = true;
    return style;
}

TEST(BackdropPainterTest, holesAreTransparentAndTheRestCovered) {
    // QImage leaves its pixels uninitialised here, so the zero alphas below hold only if paint()
    // also writes the pixels inside the holes.
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    // The holes span 10 to 60 and 40 to 90 on both axes, sharing the square from 40 to 60.
    BackdropPainter::paint(image, opaqueGlass(), {QRectF(10, 10, 50, 50), QRectF(40, 40, 50, 50)},
                           4.0);
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0); // first hole
    EXPECT_EQ(qAlpha(image.pixel(80, 80)), 0); // second hole
    // An odd-even fill of both holes would count this pixel twice and cover it again.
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
    // Half of 255 is 127.5; the tolerance allows for rounding.
    EXPECT_NEAR(qAlpha(image.pixel(5, 5)), 128, 2);

    style.glass.hidden = true;
    // The image still holds the half-opaque glass, so zero alpha also proves that paint() replaces
    // old content instead of blending over it.
    BackdropPainter::paint(image, style, {}, 0);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);

    style.tint.hidden = false;
    style.tint.alpha = 1.0;
    style.tint.background = OmbryRgbColor{1.0, 0.0, 0.0, 1.0};
    BackdropPainter::paint(image, style, {}, 0);
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 255));
}

} // namespace

// The rectangles the compositor blurs behind: together exactly the image
// outside the holes and the clear rectangles (fractional edges taken out to
// the pixels they touch), never overlapping, none inside a hole.
TEST(BackdropPainterTest, glassRectsTileExactlyTheAreaOutsideTheHoles) {
    const QSize size(200, 100);
    const struct {
        const char* name;
        QList<QRectF> holes;
        QList<QRectF> clear;
    } cases[] = {
        {"no hole", {}, {}},
        {"one hole inside", {QRectF(50, 20, 60, 40)}, {}},
        {"overlapping holes", {QRectF(10, 10, 50, 50), QRectF(40, 40, 50, 50)}, {}},
        {"a hole over the edge", {QRectF(-20, 60, 80, 80)}, {}},
        {"fractional edges", {QRectF(10.4, 10.6, 30.2, 20.1)}, {}},
        {"a hole and a clear rectangle", {QRectF(0, 0, 100, 50)}, {QRectF(150, 50, 30, 30)}},
        {"all covered", {QRectF(0, 0, 200, 100)}, {}},
    };
    for (const auto& c : cases) {
        const QList<QRect> glass = BackdropPainter::glassRects(size, c.holes, c.clear);
        // Coverage map: 0 is unclaimed, 255 is claimed by a rectangle, so claiming a pixel twice
        // shows as an overlap.
        QImage covered(size, QImage::Format_Grayscale8);
        covered.fill(0);
        for (const QRect& r : glass) {
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(r)) << c.name;
            // QRect's bottom() and right() are inclusive, hence <=.
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    EXPECT_EQ(qGray(covered.pixel(x, y)), 0) << c.name << ": overlap at " << x;
                    covered.setPixel(x, y, 255);
                }
            }
        }
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                bool cut = false;
                for (const QList<QRectF>* list : {&c.holes, &c.clear}) {
                    for (const QRectF& r : *list) {
                        // Touching edges do not intersect, but any partial overlap cuts the pixel:
                        // a hole from x 10.4 to 40.6 removes columns 10 to 40.
                        cut = cut || r.intersects(QRectF(x, y, 1, 1));
                    }
                }
                // Asserting stops at the first wrong pixel instead of reporting up to 20,000.
                ASSERT_EQ(qGray(covered.pixel(x, y)) != 0, !cut)
                    << c.name << ": pixel " << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(BackdropPainter::glassRects(size, {QRectF(0, 0, 200, 100)}).isEmpty());
}
