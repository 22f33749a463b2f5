// The backdrop rules: layer visibility, opacity, colour and material.
#include "OverlayPrinters.h"

#include "overlay/OmbryLayerRules.h"
#include "values/OmbryColor.h"
#include "values/OmbryIntensity.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Layer = OmbryLayerStyle::Layer;

// In automatic mode the system scheme decides, so these two differ only in what an automatic frost
// tone makes of them.
const OmbryOverlayAppearance lightSystem{OmbryAppearanceMode::automatic, OmbryColorScheme::light};
const OmbryOverlayAppearance darkSystem{OmbryAppearanceMode::automatic, OmbryColorScheme::dark};

// The light tone is the default so that the mist level is 0.97 whatever the system scheme, which
// lets the layer table concentrate on visibility and amounts.
BackdropConfiguration config(BackdropMode mode, double tint, double frost,
                             FrostTone tone = FrostTone::light,
                             const QString& hex = QStringLiteral("#336699")) {
    return BackdropConfiguration(mode, hex, tint, frost, tone, GlassDepth::frosted);
}

// Leaving out the background means that the layer must have none, as for glass and grain; it does
// not mean that the colour goes unchecked.
Layer layer(bool hidden, double alpha, std::optional<OmbryRgbColor> background = std::nullopt) {
    return Layer{hidden, alpha, background};
}

OmbryRgbColor grey(double level, double alpha) {
    return {level, level, level, alpha};
}

// The components of #336699, the default colour of config, as fractions: 0.2, 0.4 and 0.6. The two
// have to be changed together.
OmbryRgbColor tintColor(double alpha) {
    return {0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, alpha};
}

// Numbers are compared within 1e-9 because the expected ones come from separate floating-point
// arithmetic. The ASSERT keeps an absent background from being read; it leaves only this helper,
// so the caller still checks the remaining layers.
void expectLayer(const Layer& actual, const Layer& expected, const char* what, const char* name) {
    EXPECT_EQ(actual.hidden, expected.hidden) << name << ": " << what;
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-9) << name << ": " << what;
    ASSERT_EQ(actual.background.has_value(), expected.background.has_value())
        << name << ": " << what;
    if (expected.background) {
        EXPECT_NEAR(actual.background->red, expected.background->red, 1e-9) << name << ": " << what;
        EXPECT_NEAR(actual.background->green, expected.background->green, 1e-9)
            << name << ": " << what;
        EXPECT_NEAR(actual.background->blue, expected.background->blue, 1e-9)
            << name << ": " << what;
        EXPECT_NEAR(actual.background->alpha, expected.background->alpha, 1e-9)
            << name << ": " << what;
    }
}

// Holds the expected result for all four layers, so a case also states which layers must be
// hidden.
struct LayerCase {
    const char* name;
    BackdropConfiguration config;
    Layer glass, mist, tint, grain;
};

TEST(LayerRules, LayersFollowModeAndClampedAmounts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Taken from the production curve, so these rows check that the mist uses it and not the shape
    // of the curve itself.
    const double fogHalf = OmbryIntensity::fogOpacity(0.5); // 0.5
    // The amount is carried in two ways. Glass and grain put it in the layer's alpha, while mist
    // and tint keep alpha 1 and put it in the background colour, even when hidden. Grain is 0.95
    // times the clamped tint: 0.4 gives 0.38, and 3 counts as 1 and gives 0.95. Infinity is not
    // clamped to 1 but counts as 0, which hides the layer.
    const LayerCase cases[] = {
        {"color shows tint and grain only", config(BackdropMode::color, 0.4, 0.8), layer(true, 0),
         layer(true, 1, grey(0.97, 0)), layer(false, 1, tintColor(0.4)), layer(false, 0.38)},
        {"frost shows glass and mist only", config(BackdropMode::frost, 0.4, 0.5),
         layer(false, 0.9), layer(false, 1, grey(0.97, fogHalf)), layer(true, 1, tintColor(0)),
         layer(true, 0)},
        {"hybrid never shows the grain", config(BackdropMode::hybrid, 0.4, 0.5), layer(false, 0.9),
         layer(false, 1, grey(0.97, fogHalf)), layer(false, 1, tintColor(0.4)), layer(true, 0)},
        {"frost strength 0 hides every layer", config(BackdropMode::frost, 0.4, 0), layer(true, 0),
         layer(true, 1, grey(0.97, 0)), layer(true, 1, tintColor(0)), layer(true, 0)},
        {"frost strength 1.5 counts as 1", config(BackdropMode::frost, 0, 1.5), layer(false, 1),
         layer(false, 1, grey(0.97, 1)), layer(true, 1, tintColor(0)), layer(true, 0)},
        {"non-finite frost counts as 0", config(BackdropMode::hybrid, 0.3, nan), layer(true, 0),
         layer(true, 1, grey(0.97, 0)), layer(false, 1, tintColor(0.3)), layer(true, 0)},
        {"infinite tint counts as 0", config(BackdropMode::color, inf, 0.5), layer(true, 0),
         layer(true, 1, grey(0.97, 0)), layer(true, 1, tintColor(0)), layer(true, 0)},
        {"negative tint counts as 0", config(BackdropMode::hybrid, -0.2, 0.5), layer(false, 0.9),
         layer(false, 1, grey(0.97, fogHalf)), layer(true, 1, tintColor(0)), layer(true, 0)},
        {"tint above 1 is clamped, grain follows", config(BackdropMode::color, 3, 0),
         layer(true, 0), layer(true, 1, grey(0.97, 0)), layer(false, 1, tintColor(1)),
         layer(false, 0.95)},
    };
    for (const auto& c : cases) {
        // Tone and system are both light here, so the mist colour stays the same in every case.
        const OmbryLayerStyle style = OmbryLayerRules::style(c.config, lightSystem);
        expectLayer(style.glass, c.glass, "glass", c.name);
        expectLayer(style.frostMist, c.mist, "mist", c.name);
        expectLayer(style.tint, c.tint, "tint", c.name);
        expectLayer(style.sandGrain, c.grain, "grain", c.name);
    }
}

// Gives the mist level and the glass appearance together, because one decision about light or dark
// has to drive both.
struct ToneCase {
    const char* name;
    FrostTone tone;
    OmbryOverlayAppearance appearance;
    double mistLevel;
    OmbryGlassAppearance glass;
};

TEST(LayerRules, FrostToneSetsMistLevelAndGlassAppearance) {
    using M = OmbryAppearanceMode;
    using S = OmbryColorScheme;
    using G = OmbryGlassAppearance;
    // The tone decides first, then a forced mode, and the system scheme only when both are
    // automatic. In that last case the mist still needs a definite level, 0.09 or 0.97, but the
    // glass is left to inherit its appearance instead of being pinned to one.
    const ToneCase cases[] = {
        {"automatic tone, automatic mode, dark system", FrostTone::automatic, darkSystem, 0.09,
         G::inherited},
        {"automatic tone, automatic mode, light system", FrostTone::automatic, lightSystem, 0.97,
         G::inherited},
        {"automatic tone, forced dark on a light system",
         FrostTone::automatic,
         {M::dark, S::light},
         0.09,
         G::dark},
        {"automatic tone, forced light on a dark system",
         FrostTone::automatic,
         {M::light, S::dark},
         0.97,
         G::light},
        {"light tone ignores a dark system", FrostTone::light, darkSystem, 0.97, G::light},
        {"light tone ignores a forced dark mode",
         FrostTone::light,
         {M::dark, S::dark},
         0.97,
         G::light},
        {"dark tone on a light system", FrostTone::dark, lightSystem, 0.09, G::dark},
    };
    for (const auto& c : cases) {
        // Full frost strength makes sure the mist is really shown, and a tint of 0 keeps the tint
        // layer out of the picture.
        const OmbryLayerStyle style =
            OmbryLayerRules::style(config(BackdropMode::frost, 0, 1, c.tone), c.appearance);
        // Stops the test before the optional is read below, which would be undefined if it were
        // empty.
        ASSERT_TRUE(style.frostMist.background) << c.name;
        EXPECT_DOUBLE_EQ(style.frostMist.background->red, c.mistLevel) << c.name;
        EXPECT_DOUBLE_EQ(style.frostMist.background->blue, c.mistLevel) << c.name;
        EXPECT_EQ(style.glassAppearance, c.glass) << c.name;
    }
}

TEST(LayerRules, GlassDepthChoosesMaterial) {
    // Each depth has its own material; a depth added to the enum needs a row here to be covered.
    const std::pair<GlassDepth, OmbryGlassMaterial> table[] = {
        {GlassDepth::soft, OmbryGlassMaterial::underWindowBackground},
        {GlassDepth::frosted, OmbryGlassMaterial::popover},
        {GlassDepth::dense, OmbryGlassMaterial::hudWindow},
    };
    for (const auto& [depth, material] : table) {
        // Built directly because the config helper fixes the depth at frosted.
        const BackdropConfiguration c(BackdropMode::hybrid, QStringLiteral("#000000"), 0.5, 0.5,
                                      FrostTone::automatic, depth);
        EXPECT_EQ(OmbryLayerRules::style(c, lightSystem).glassMaterial, material)
            << rawValue(depth).toStdString();
    }
}

TEST(LayerRules, UnreadableTintTextFallsBackToTheDefaultTint) {
    // The text goes into the configuration as it is, so the fallback has to happen no later than
    // when the style is worked out.
    const OmbryLayerStyle style = OmbryLayerRules::style(
        config(BackdropMode::color, 0.6, 0, FrostTone::light, QStringLiteral("not a colour")),
        lightSystem);
    OmbryRgbColor expected = OmbryColor::rgbColor(OmbryColor::defaultHex);
    // Only the colour falls back. The opacity still comes from the requested tint amount, 0.6, in
    // place of whatever alpha the default colour has.
    expected.alpha = 0.6;
    ASSERT_TRUE(style.tint.background);
    EXPECT_EQ(*style.tint.background, expected);
    // Unreadable text must not switch the layer off: its visibility depends on the mode and the
    // amount, not on the colour.
    EXPECT_FALSE(style.tint.hidden);
}

} // namespace
