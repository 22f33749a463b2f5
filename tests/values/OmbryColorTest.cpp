/*
 * Pins the colour helpers to exact values: the preset swatches, the parsing of typed hex text, the
 * dark or light decision, and the conversion between hex text and channels held as doubles from 0
 * to 1. The tests share no state and can run in any order. They lean on one canonical spelling, a
 * '#' and six upper-case digits, so results can be compared as plain text. Unreadable text ends
 * differently per function: nullopt from normalized(), false from isDark(), and the default sand
 * colour from rgbColor().
 */
#include "values/OmbryColor.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

TEST(OmbryColor, PresetTable) {
    const QList<TintPreset>& presets = OmbryColor::presets();
    // Asserted rather than expected, because first(), at() and last() below would read out of
    // range on a shorter list.
    ASSERT_EQ(presets.size(), 24);
    EXPECT_EQ(presets.first(), (TintPreset{"Sand", "#B99F84"}));
    EXPECT_EQ(presets.first().hex, OmbryColor::defaultHex);
    EXPECT_EQ(presets.at(10), (TintPreset{"Sage Mist", "#C7D6CE"}));
    EXPECT_EQ(presets.at(15), (TintPreset{"Deep Blue", "#546B83"}));
    EXPECT_EQ(presets.last(), (TintPreset{"Onyx", "#212020"}));

    QSet<QString> ids;
    for (const TintPreset& preset : presets) {
        // Every swatch is stored already normalised, and ids are unique.
        EXPECT_EQ(OmbryColor::normalized(preset.hex), preset.hex) << preset.name.toStdString();
        ids.insert(preset.id());
    }
    // A set keeps one copy of each id, so two presets sharing an id would leave 23 here.
    EXPECT_EQ(ids.size(), 24);
    EXPECT_FALSE(ids.contains("#285248")); // the studio tint is not a swatch
}

TEST(OmbryColor, Normalized) {
    struct Row {
        QString text;
        std::optional<QString> expected;
    };
    const std::optional<QString> sand = QStringLiteral("#B99F84");
    // Whitespace is trimmed at the ends only, including the no-break space and the line separator.
    // "+99F84" and "0xB99F" are six characters long, so a length check followed by a lenient
    // number parser would let them through.
    const Row rows[] = {
        {"B99F84", sand},
        {"b99f84", sand},
        {"#B99F84", sand},
        {"#b99F84", sand},
        {"  b99f84 ", sand},
        {"\n\t#B99F84\r\n", sand},
        {QString::fromUtf8("\u00A0#b99f84\u2028"), sand},
        {"##B99F84", std::nullopt},
        {"B99F8", std::nullopt},
        {"#B99F845", std::nullopt},
        {"B99G84", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"+99F84", std::nullopt},
        {"+B99F8", std::nullopt},
        {"-B99F8", std::nullopt},
        {"0xB99F", std::nullopt},
        {"B9 F84", std::nullopt},
        {"#B99F84#", std::nullopt},
        {QString::fromUtf8("\uFF22\uFF19\uFF19\uFF26\uFF18\uFF14"), std::nullopt}, // full-width
        {"000000", QStringLiteral("#000000")},
        {"fFfFfF", QStringLiteral("#FFFFFF")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(OmbryColor::normalized(row.text), row.expected) << row.text.toStdString();
    }
}

TEST(OmbryColor, IsDark) {
    struct Row {
        const char* hex;
        bool dark;
    };
    // Text that does not parse counts as not dark, while a missing '#' is accepted. The last two
    // greys are one step apart per channel, 136 and 135, which pins the cut-off tightly.
    const Row rows[] = {
        {"#212020", true},  {"#F1E6D6", false}, {"#B99F84", false}, {"#546B83", true},
        {"212020", true},   {"#000000", true},  {"#FFFFFF", false}, {"nonsense", false},
        {"", false},        {"#12345", false},  {"#595C61", true},  {"#8DAA9A", false},
        {"#888888", false}, {"#878787", true}, // 0.5333 and 0.5294, either side of 0.53
    };
    for (const Row& row : rows) {
        EXPECT_EQ(OmbryColor::isDark(row.hex), row.dark) << row.hex;
    }
}

TEST(OmbryColor, RgbColorOfText) {
    const OmbryRgbColor sand = OmbryColor::rgbColor("#B99F84");
    EXPECT_TRUE(sand.hasRgb);
    EXPECT_DOUBLE_EQ(sand.red, 0xB9 / 255.0);
    EXPECT_DOUBLE_EQ(sand.green, 0x9F / 255.0);
    EXPECT_DOUBLE_EQ(sand.blue, 0x84 / 255.0);
    EXPECT_EQ(sand.alpha, 1.0);
    EXPECT_EQ(OmbryColor::rgbColor(" 546b83"), OmbryColor::rgbColor("#546B83"));
    // Bad text yields the same value as real sand, so a caller that must tell the two apart has to
    // ask normalized() first.
    for (const char* bad : {"", "##B99F84", "zzzzzz", "#12345"}) {
        EXPECT_EQ(OmbryColor::rgbColor(bad), sand) << bad;
    }
}

TEST(OmbryColor, HexOfRgbColor) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double r, g, b;
        const char* hex;
    };
    // Channels are scaled by 255 and rounded to nearest: 0.999 gives 254.7 and so FF, 0.001 gives
    // 0.255 and so 00.
    const Row rows[] = {
        {1, 1, 1, "#FFFFFF"},
        {0, 0, 0, "#000000"},
        {0.5, 0.25, 0, "#804000"},       // 127.5 → 128, 63.75 → 64
        {1.7, -0.2, 0.5, "#FF0080"},     // clamped
        {kNaN, 0.999, 0.001, "#00FF00"}, // NaN counts as 0
    };
    for (const Row& row : rows) {
        OmbryRgbColor color;
        color.red = row.r;
        color.green = row.g;
        color.blue = row.b;
        color.alpha = 0.3; // alpha plays no part
        EXPECT_EQ(OmbryColor::hex(color), row.hex) << row.hex;
    }
    EXPECT_EQ(OmbryColor::hex(OmbryRgbColor::withoutRgb()), "#B99F84");
    // Dividing by 255 and scaling back must return the same byte, so a swatch survives the round
    // trip unchanged.
    for (const TintPreset& preset : OmbryColor::presets()) {
        EXPECT_EQ(OmbryColor::hex(OmbryColor::rgbColor(preset.hex)), preset.hex);
    }
}
