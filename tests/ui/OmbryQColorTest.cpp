/*
 * Checks the conversion between QColor and #RRGGBB text in both directions, with the default tint
 * #B99F84 standing in for input that cannot be read.
 */
#include "ui/theme/OmbryQColor.h"

#include <gtest/gtest.h>

TEST(OmbryQColor, HexOfQColor) {
    struct Row {
        QColor color;
        const char* hex;
    };
    // A component of 0.5 is 127.5 of 255 and comes out as 128, hex 80; 0.25 is 63.75 and gives 64,
    // hex 40.
    const Row rows[] = {
        {QColor(Qt::white), "#FFFFFF"},
        {QColor(Qt::black), "#000000"},
        {QColor::fromRgbF(0.5f, 0.25f, 0.0f), "#804000"},
        {QColor(0x54, 0x6B, 0x83, 40), "#546B83"}, // alpha plays no part
        {QColor::fromHsv(0, 255, 255), "#FF0000"},
        {QColor::fromCmyk(0, 255, 255, 0), "#FF0000"},
        {QColor::fromRgbF(1.5f, -0.25f, 0.5f), "#FF0080"}, // extended range is clamped
        {QColor(), "#B99F84"},                             // invalid: the default tint
    };
    for (const Row& row : rows) {
        EXPECT_EQ(OmbryColor::hex(row.color), row.hex) << row.hex;
    }
}

TEST(OmbryQColor, QColorOfHex) {
    EXPECT_EQ(OmbryColor::qColor("#546B83").rgb(), QColor(0x54, 0x6B, 0x83).rgb());
    EXPECT_EQ(OmbryColor::qColor(" 546b83 ").rgb(), QColor(0x54, 0x6B, 0x83).rgb());
    EXPECT_EQ(OmbryColor::qColor("#546B83").alpha(), 255);
    // Surrounding spaces and a missing # are accepted above, but a doubled # or a short code is
    // not repaired.
    for (const char* bad : {"", "##546B83", "#54", "not a colour"}) {
        EXPECT_EQ(OmbryColor::qColor(bad).rgb(), QColor(0xB9, 0x9F, 0x84).rgb()) << bad;
    }
    EXPECT_EQ(OmbryColor::qColor(OmbryRgbColor::withoutRgb()).rgb(),
              QColor(0xB9, 0x9F, 0x84).rgb());
    for (const TintPreset& preset : OmbryColor::presets()) {
        // Holds only if the presets are spelled as hex() writes them, with # and capital letters.
        EXPECT_EQ(OmbryColor::hex(OmbryColor::qColor(preset.hex)), preset.hex);
    }
}
