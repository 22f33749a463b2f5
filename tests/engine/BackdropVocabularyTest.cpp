/*
 * Pins down the strings, curves and keys of the backdrop's value types, so that a changed spelling
 * or formula shows up as a failure. Two templates walk allCases for an enumeration: one collects
 * its raw values in order, the other parses each of them back. The later tests use tables of
 * inputs and expected results, with non-finite numbers among the edge cases. The configuration
 * tests build on the enumerations, since the cache key joins their raw values with the formatted
 * doubles. The tests share no state and can run in any order.
 */
#include "engine/OmbryPreset.h"
#include "values/BackdropConfiguration.h"
#include "values/BackdropMode.h"
#include "values/FrostTone.h"
#include "values/GlassDepth.h"
#include "values/OmbryIntensity.h"
#include "values/WindowTrackingMode.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Keeps the order of allCases, so comparing the result with a literal list checks order, spelling
// and completeness in one go.
template <class E> QStringList rawValues() {
    QStringList result;
    for (E value : allCases<E>()) {
        result << rawValue(value);
    }
    return result;
}

// Every case reads back from its own raw value.
template <class E> void expectRoundTrip() {
    for (E value : allCases<E>()) {
        // fromRawValue returns an optional. A failed parse is nullopt, which never equals a value,
        // so it fails here without a separate check.
        EXPECT_EQ(fromRawValue<E>(rawValue(value)), value) << rawValue(value).toStdString();
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(BackdropVocabulary, RawValuesInDeclarationOrder) {
    EXPECT_EQ(rawValues<OmbryPreset>(), (QStringList{"Calm", "Deep", "Studio"}));
    // The raw value need not match the enumerator: BackdropMode::frost is written "Frosted".
    // GlassDepth uses the same word, so a string can only be parsed once the type is known.
    EXPECT_EQ(rawValues<BackdropMode>(), (QStringList{"Color", "Frosted", "Hybrid"}));
    EXPECT_EQ(rawValues<GlassDepth>(), (QStringList{"Soft", "Frosted", "Dense"}));
    EXPECT_EQ(rawValues<FrostTone>(), (QStringList{"Automatic", "Light", "Dark"}));
    EXPECT_EQ(rawValues<WindowTrackingMode>(), (QStringList{"Locked", "Smooth"}));
    expectRoundTrip<OmbryPreset>();
    expectRoundTrip<BackdropMode>();
    expectRoundTrip<GlassDepth>();
    expectRoundTrip<FrostTone>();
    expectRoundTrip<WindowTrackingMode>();
}

TEST(BackdropVocabulary, ParsingIsExactAndCaseSensitive) {
    EXPECT_EQ(fromRawValue<BackdropMode>("Frosted"), BackdropMode::frost);
    // The enumerator's own name is no alias for its raw value. Case is not folded and spaces are
    // not trimmed either, as the next two lines show.
    EXPECT_EQ(fromRawValue<BackdropMode>("Frost"), std::nullopt);
    EXPECT_EQ(fromRawValue<BackdropMode>("frosted"), std::nullopt);
    EXPECT_EQ(fromRawValue<BackdropMode>(" Color"), std::nullopt);
    EXPECT_EQ(fromRawValue<GlassDepth>("Frosted"), GlassDepth::frosted);
    EXPECT_EQ(fromRawValue<GlassDepth>("soft"), std::nullopt);
    EXPECT_EQ(fromRawValue<OmbryPreset>(""), std::nullopt);
    EXPECT_EQ(fromRawValue<FrostTone>("DARK"), std::nullopt);
    EXPECT_EQ(fromRawValue<WindowTrackingMode>("Smooth"), WindowTrackingMode::smooth);
}

TEST(BackdropVocabulary, SymbolsSubtitlesAndLayers) {
    EXPECT_EQ(symbol(OmbryPreset::calm), "cloud.fog");
    EXPECT_EQ(symbol(OmbryPreset::deep), "moon.stars");
    // Symbols are not unique across types: BackdropMode::frost below has this one too.
    EXPECT_EQ(symbol(OmbryPreset::studio), "square.stack.3d.up");
    EXPECT_EQ(subtitle(OmbryPreset::calm), "A soft background");
    EXPECT_EQ(subtitle(OmbryPreset::deep), "Maximum clarity");
    EXPECT_EQ(subtitle(OmbryPreset::studio), "Room for your workflow");

    struct Row {
        BackdropMode mode;
        const char* symbol;
        bool tint;
        bool frost;
    };
    // Color uses only the tint, frost only the frosting, and hybrid both.
    for (const Row& row : {Row{BackdropMode::color, "paintpalette", true, false},
                           Row{BackdropMode::frost, "square.stack.3d.up", false, true},
                           Row{BackdropMode::hybrid, "square.on.square", true, true}}) {
        SCOPED_TRACE(rawValue(row.mode).toStdString());
        EXPECT_EQ(symbol(row.mode), row.symbol);
        EXPECT_EQ(usesTint(row.mode), row.tint);
        EXPECT_EQ(usesFrost(row.mode), row.frost);
    }
}

TEST(BackdropVocabulary, EnumerationsWorkAsSetKeys) {
    // Color is given twice but counted once, which needs hashing and equality to agree.
    const QSet<BackdropMode> modes{BackdropMode::color, BackdropMode::hybrid, BackdropMode::color};
    EXPECT_EQ(modes.size(), 2);
    EXPECT_TRUE(modes.contains(BackdropMode::hybrid));
    EXPECT_FALSE(modes.contains(BackdropMode::frost));
}

TEST(OmbryIntensity, Curves) {
    struct Row {
        double x;
        double clamped;
        double blur;
        double fog;
    };
    // Blur is 1.8 times the clamped value, capped at 1: 0.25 gives 0.45, and the cap is reached at
    // 1 / 1.8. Fog follows 3x² - 2x³: 0.25 gives 0.1875 - 0.03125 = 0.15625. Finite input is
    // clamped to 0..1, but anything non-finite becomes 0, so even plus infinity does not end up at
    // 1.
    const Row rows[] = {
        {kNaN, 0, 0, 0},
        {kInf, 0, 0, 0},
        {-kInf, 0, 0, 0},
        {-0.2, 0, 0, 0},
        {-0.1, 0, 0, 0},
        {0, 0, 0, 0},
        {0.25, 0.25, 0.45, 0.15625},
        {0.3, 0.3, 0.54, 0.216},
        {0.5, 0.5, 0.9, 0.5},
        {1 / 1.8, 1 / 1.8, 1, 0.5829903978052127},
        {0.6, 0.6, 1, 0.648},
        {0.76, 0.76, 1, 0.854848},
        {1, 1, 1, 1},
        {1.5, 1, 1, 1},
        {1.7, 1, 1, 1},
        {2, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_DOUBLE_EQ(OmbryIntensity::clamped(row.x), row.clamped);
        // The curves are computed in floating point, so they get a small absolute tolerance.
        EXPECT_NEAR(OmbryIntensity::blurOpacity(row.x), row.blur, 1e-12);
        EXPECT_NEAR(OmbryIntensity::fogOpacity(row.x), row.fog, 1e-12);
    }
}

TEST(BackdropConfiguration, FieldsAndCacheKey) {
    const BackdropConfiguration config(BackdropMode::frost, "#B99F84", 0.24, 0.76,
                                       FrostTone::automatic, GlassDepth::dense);
    EXPECT_EQ(config.mode(), BackdropMode::frost);
    EXPECT_EQ(config.tintHex(), "#B99F84");
    EXPECT_EQ(config.tintOpacity(), 0.24);
    EXPECT_EQ(config.frostStrength(), 0.76);
    EXPECT_EQ(config.frostTone(), FrostTone::automatic);
    EXPECT_EQ(config.glassDepth(), GlassDepth::dense);
    // Mode, tint, tint opacity, frost strength, tone and depth, in that order, joined by colons.
    EXPECT_EQ(config.cacheKey(), "Frosted:#B99F84:0.24:0.76:Automatic:Dense");

    const BackdropConfiguration whole(BackdropMode::hybrid, "#285248", 1, 0, FrostTone::dark,
                                      GlassDepth::soft);
    // Whole numbers keep a fraction in the key: 1 is written "1.0" and 0 is written "0.0".
    EXPECT_EQ(whole.cacheKey(), "Hybrid:#285248:1.0:0.0:Dark:Soft");
}

TEST(BackdropConfiguration, EqualityFollowsFieldsAndKeyFollowsEquality) {
    const BackdropConfiguration base(BackdropMode::frost, "#B99F84", 0.24, 0.76,
                                     FrostTone::automatic, GlassDepth::dense);
    const BackdropConfiguration same(BackdropMode::frost, "#B99F84", 0.24, 0.76,
                                     FrostTone::automatic, GlassDepth::dense);
    EXPECT_EQ(base, same);
    EXPECT_EQ(base.cacheKey(), same.cacheKey());

    // Each variant differs from base in one field; all keys are distinct.
    const BackdropConfiguration variants[] = {
        {BackdropMode::hybrid, "#B99F84", 0.24, 0.76, FrostTone::automatic, GlassDepth::dense},
        {BackdropMode::frost, "b99f84", 0.24, 0.76, FrostTone::automatic, GlassDepth::dense},
        {BackdropMode::frost, "#B99F84", 0.25, 0.76, FrostTone::automatic, GlassDepth::dense},
        {BackdropMode::frost, "#B99F84", 0.24, 0.24, FrostTone::automatic, GlassDepth::dense},
        {BackdropMode::frost, "#B99F84", 0.24, 0.76, FrostTone::light, GlassDepth::dense},
        {BackdropMode::frost, "#B99F84", 0.24, 0.76, FrostTone::automatic, GlassDepth::frosted},
        // Swapping the two strengths must not collide either.
        {BackdropMode::frost, "#B99F84", 0.76, 0.24, FrostTone::automatic, GlassDepth::dense},
    };
    // A set drops duplicates, so seven variants and the base must leave eight keys; two equal keys
    // would make it smaller.
    QSet<QString> keys{base.cacheKey()};
    for (const BackdropConfiguration& variant : variants) {
        EXPECT_NE(variant, base);
        keys.insert(variant.cacheKey());
    }
    EXPECT_EQ(keys.size(), static_cast<qsizetype>(std::size(variants)) + 1);
}

TEST(BackdropConfiguration, DoublesAreShortestRoundTripWithFraction) {
    struct Row {
        double value;
        const char* text;
    };
    // Negative zero loses its sign, so equal values get equal text. Digits are as many as reading
    // back needs: 0.1 + 0.2 takes seventeen, 0.24 only two. In exponent form the mantissa also
    // keeps a fraction, and the exponent has at least two digits.
    const Row rows[] = {
        {0.24, "0.24"},
        {1, "1.0"},
        {0, "0.0"},
        {-0.0, "0.0"},
        {100, "100.0"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {1e-7, "1.0e-07"},
        {2.5e-8, "2.5e-08"},
        {1e300, "1.0e+300"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BackdropConfiguration::formatDouble(row.value), row.text) << row.text;
        // NaN equals nothing, itself included, so the comparison would fail for it; the non-finite
        // rows check the text alone. Negative zero passes because it compares equal to 0.0.
        if (std::isfinite(row.value)) {
            // What is written reads back to the same value.
            EXPECT_EQ(BackdropConfiguration::formatDouble(row.value).toDouble(), row.value);
        }
    }
}
