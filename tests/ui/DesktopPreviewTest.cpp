/*
 * Checks how a small picture of a desktop turns the backdrop settings into blur, fog, tint and
 * grain. The static backdrop() is tested by numbers alone, for the dark appearance. A live preview
 * is then laid out and its rendered images compared while the settings of the shared controller
 * change. In the light appearance the picture must stay the same, in the dark one it must follow.
 * The fixture starts in light, so a dark test sets the mode before it makes the preview.
 */
#include "InterfaceFixture.h"

#include "ui/menu/OmbryDesktopPreview.h"
#include "values/OmbryIntensity.h"

namespace {

using Backdrop = OmbryDesktopPreview::Backdrop;

class DesktopPreviewTest : public InterfaceFixture {
protected:
    OmbryDesktopPreview* make() {
        auto* preview = keep(new OmbryDesktopPreview);
        layOut(preview, 344);
        return preview;
    }

    // Writes to the controller, not to the preview, and processes no events. The tests read
    // currentBackdrop() straight afterwards, so the preview must already answer with the new
    // values.
    void configure(BackdropMode mode, double frost, double tint, const QString& hex) {
        app().setBackdropMode(mode);
        app().setFrostStrength(frost);
        app().setDimOpacity(tint);
        app().setTintHex(hex);
    }
};

} // namespace

TEST_F(DesktopPreviewTest, DarkLayersFollowTheSettings) {
    // Frosted at 0: sharp windows, no fog, no tint, no grain.
    Backdrop none = OmbryDesktopPreview::backdrop(false, BackdropMode::frost, 0, 0.8, "#546B83");
    EXPECT_EQ(none.blurRadius, 0);
    EXPECT_EQ(none.fogOpacity, 0);
    EXPECT_FALSE(none.tint.has_value());
    EXPECT_EQ(none.grainOpacity, 0);

    // Colour at 0.5: tint at 0.5 and grain at 0.36, nothing of the glass.
    Backdrop sand = OmbryDesktopPreview::backdrop(false, BackdropMode::color, 0.9, 0.5, "#B99F84");
    EXPECT_EQ(sand.blurRadius, 0);
    EXPECT_EQ(sand.fogOpacity, 0);
    ASSERT_TRUE(sand.tint.has_value());
    EXPECT_NEAR(sand.tint->alphaF(), 0.5, 0.01);
    // rgb() leaves the alpha out, so this compares the colour alone; the strength was checked
    // through alphaF() above, with a tolerance because QColor stores alpha as an integer.
    EXPECT_EQ(sand.tint->rgb(), QColor(0xB9, 0x9F, 0x84).rgb());
    EXPECT_DOUBLE_EQ(sand.grainOpacity, 0.36);

    // Hybrid: blur, fog and tint, but no grain.
    Backdrop hybrid =
        OmbryDesktopPreview::backdrop(false, BackdropMode::hybrid, 0.4, 0.3, "#546B83");
    // 13 is the full radius: the strength of 7 at the end of this test is held to exactly that.
    EXPECT_DOUBLE_EQ(hybrid.blurRadius, OmbryIntensity::blurOpacity(0.4) * 13);
    EXPECT_DOUBLE_EQ(hybrid.fogOpacity, OmbryIntensity::fogOpacity(0.4) * 0.85);
    ASSERT_TRUE(hybrid.tint.has_value());
    EXPECT_NEAR(hybrid.tint->alphaF(), 0.3, 0.01);
    EXPECT_EQ(hybrid.grainOpacity, 0);

    // Colour with no tint strength: no grain either.
    EXPECT_EQ(
        OmbryDesktopPreview::backdrop(false, BackdropMode::color, 0, 0, "#B99F84").grainOpacity, 0);
    // Out-of-range strengths are limited.
    EXPECT_DOUBLE_EQ(
        OmbryDesktopPreview::backdrop(false, BackdropMode::frost, 7, 0, "#B99F84").blurRadius, 13);
}

TEST_F(DesktopPreviewTest, LightPreviewIgnoresTheSettings) {
    OmbryDesktopPreview* preview = make();
    configure(BackdropMode::frost, 0, 0, "#B99F84");
    // The first image is the reference. The later settings change mode, strengths and colour
    // together, so a single one leaking into the light picture would alter it.
    const QImage first = render(preview);
    configure(BackdropMode::color, 1, 1, "#212020");
    EXPECT_EQ(render(preview), first);
    configure(BackdropMode::hybrid, 0.6, 0.4, "#546B83");
    EXPECT_EQ(render(preview), first);
    // A default Backdrop has no layers set, which is how the light appearance reports that the
    // settings do not apply.
    EXPECT_EQ(preview->currentBackdrop(), Backdrop{});
    EXPECT_EQ(preview->height(), OmbryDesktopPreview::previewHeight);
    EXPECT_EQ(preview->accessibleName(), "Preview of the selected focus treatment");
}

TEST_F(DesktopPreviewTest, DarkPreviewRendersTheSettings) {
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    OmbryDesktopPreview* preview = make();
    configure(BackdropMode::frost, 0, 0, "#B99F84");
    EXPECT_EQ(preview->currentBackdrop().blurRadius, 0);
    const QImage clear = render(preview);
    configure(BackdropMode::frost, 1, 0, "#B99F84");
    EXPECT_GT(preview->currentBackdrop().fogOpacity, 0.8);
    const QImage fogged = render(preview);
    EXPECT_NE(clear, fogged);

    // A strong red tint shows in a corner of the backdrop, away from the window.
    configure(BackdropMode::color, 0, 1, "#FF0000");
    const QImage red = render(preview);
    // The point is in picture pixels: 30 from the left edge, halfway down. The limits below ask
    // for a clearly red pixel, not an exact #FF0000, as colour mode can lay grain on the tint.
    const QColor corner = red.pixelColor(QPoint(30, red.height() / 2));
    EXPECT_GT(corner.red(), 150);
    EXPECT_LT(corner.green(), 100);
}
