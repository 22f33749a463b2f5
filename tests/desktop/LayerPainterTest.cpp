// Painting the four layers and cutting the even-odd holes.
#include "platform/desktop/LayerPainter.h"

#include <gtest/gtest.h>

namespace {

// Base style for the appearance cases, which set only the two appearance fields on top. The glass
// layer stays hidden there, so glassIsDark() has to answer from those fields alone.
OmbryLayerStyle hiddenStyle() {
    OmbryLayerStyle style;
    for (OmbryLayerStyle::Layer* layer :
         {&style.glass, &style.frostMist, &style.tint, &style.sandGrain}) {
        layer->hidden = true;
    }
    return style;
}

} // namespace

TEST(LayerPainter, GlassFollowsItsAppearanceAndTheSystemWhenInherited) {
    struct Case {
        OmbryGlassAppearance appearance;
        bool systemDark;
        bool dark;
    };
    // Only the inherited appearance looks at the system; light and dark are each paired with the
    // opposite system to show that they ignore it.
    const Case cases[] = {
        {OmbryGlassAppearance::inherited, true, true},
        {OmbryGlassAppearance::inherited, false, false},
        {OmbryGlassAppearance::light, true, false},
        {OmbryGlassAppearance::dark, false, true},
    };
    for (const Case& c : cases) {
        OmbryLayerStyle style = hiddenStyle();
        style.glassAppearance = c.appearance;
        style.inheritedAppearanceIsDark = c.systemDark;
        EXPECT_EQ(LayerPainter::glassIsDark(style), c.dark)
            << static_cast<int>(c.appearance) << " on a " << (c.systemDark ? "dark" : "light")
            << " system";
    }
    // Dark glass is dark: the material colours differ by far more than a shade.
    for (OmbryGlassMaterial m : {OmbryGlassMaterial::underWindowBackground,
                                 OmbryGlassMaterial::popover, OmbryGlassMaterial::hudWindow}) {
        // QColor lightness runs from 0 to 255, so the two limits keep dark and light glass at
        // least 142 steps apart.
        EXPECT_LT(LayerPainter::glassColor(m, true).lightness(), 60);
        EXPECT_GT(LayerPainter::glassColor(m, false).lightness(), 200);
    }
}

TEST(LayerPainter, HeavierMaterialsBlurMoreAndWashMore) {
    using M = OmbryGlassMaterial;
    // Listed from lightest to heaviest; the loop compares each material with the one before it.
    const M order[] = {M::underWindowBackground, M::popover, M::hudWindow};
    for (int i = 1; i < 3; ++i) {
        const auto lighter = LayerPainter::blurStrength(order[i - 1]);
        const auto heavier = LayerPainter::blurStrength(order[i]);
        // Folds both numbers into one rank in which a halving weighs as much as ten passes: 2
        // halvings and 1 pass give 21, more than the 19 of 1 halving and 9 passes.
        EXPECT_GT(heavier.halvings * 10 + heavier.passes, lighter.halvings * 10 + lighter.passes);
        EXPECT_GT(LayerPainter::materialTint(order[i], false).alphaF(),
                  LayerPainter::materialTint(order[i - 1], false).alphaF());
    }
    // Never so opaque that the blurred image disappears under the wash.
    EXPECT_LE(LayerPainter::materialTint(M::hudWindow, true).alphaF(), 0.6);
}

TEST(LayerPainter, RoundedBandsAreDisjointAndRounded) {
    const QRect rect(10, 20, 50, 30);
    const QList<QRect> bands = LayerPainter::roundedBands(rect, 8);
    int area = 0;
    for (int i = 0; i < bands.size(); ++i) {
        EXPECT_TRUE(rect.contains(bands[i]));
        // Because the bands must not overlap, this sum is the exact number of covered pixels and
        // can be held against the 1500 of the full rectangle.
        area += bands[i].width() * bands[i].height();
        for (int j = i + 1; j < bands.size(); ++j) {
            EXPECT_FALSE(bands[i].intersects(bands[j]));
        }
    }
    auto covered = [&](QPoint p) {
        return std::any_of(bands.begin(), bands.end(),
                           [&](const QRect& b) { return b.contains(p); });
    };
    // QRect corners are inclusive, so bottomRight() is (59, 49), a pixel inside the rectangle that
    // only the rounding leaves out.
    EXPECT_FALSE(covered(rect.topLeft()));
    EXPECT_FALSE(covered(rect.bottomRight()));
    EXPECT_TRUE(covered(rect.center()));
    // At row 34 the left edge is straight again, since a radius of 8 touches only rows 20 to 27
    // and 42 to 49.
    EXPECT_TRUE(covered(QPoint(rect.left(), rect.center().y())));
    EXPECT_LT(area, rect.width() * rect.height());
    EXPECT_TRUE(LayerPainter::roundedBands(QRect(0, 0, 0, 10), 8).isEmpty());
}

TEST(LayerPainter, GrainTileIsMostlyTransparentAndStable) {
    const QImage& tile = LayerPainter::grainTile();
    int specks = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            specks += qAlpha(tile.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(specks, 0);
    EXPECT_LT(specks, tile.width() * tile.height() / 2);
    // The same address twice means one shared tile is kept, which also keeps references from
    // earlier calls valid.
    EXPECT_EQ(&tile, &LayerPainter::grainTile());
}
