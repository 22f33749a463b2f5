/*
 * Converts between tint text and colour fractions, and holds the swatch list. Text passes through
 * normalized() before valueOf() reads it as a number. On text that fails, isDark() answers false
 * while rgbColor() carries on with the default tint. hex() is the way back, with component()
 * limiting each channel.
 */
#include "values/OmbryColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace OmbryColor {

const QList<TintPreset>& presets() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const QList<TintPreset> list{
        {QStringLiteral("Sand"), QStringLiteral("#B99F84")},
        {QStringLiteral("Champagne"), QStringLiteral("#D8C2A3")},
        {QStringLiteral("Ivory"), QStringLiteral("#F1E6D6")},
        {QStringLiteral("Linen"), QStringLiteral("#E5D8CB")},
        {QStringLiteral("Taupe"), QStringLiteral("#CBB6A0")},
        {QStringLiteral("Cocoa"), QStringLiteral("#927968")},
        {QStringLiteral("Clay"), QStringLiteral("#AD8D78")},
        {QStringLiteral("Pebble"), QStringLiteral("#B4B1A5")},
        {QStringLiteral("Moss"), QStringLiteral("#465D59")},
        {QStringLiteral("Sage"), QStringLiteral("#8DAA9A")},
        {QStringLiteral("Sage Mist"), QStringLiteral("#C7D6CE")},
        {QStringLiteral("Forest"), QStringLiteral("#597463")},
        {QStringLiteral("Ocean Mist"), QStringLiteral("#B9C8D2")},
        {QStringLiteral("Slate Blue"), QStringLiteral("#8EA9BC")},
        {QStringLiteral("Storm"), QStringLiteral("#7B8CAA")},
        {QStringLiteral("Deep Blue"), QStringLiteral("#546B83")},
        {QStringLiteral("Blush"), QStringLiteral("#D9C9BA")},
        {QStringLiteral("Dusty Rose"), QStringLiteral("#BE9A92")},
        {QStringLiteral("Terracotta"), QStringLiteral("#B97A6A")},
        {QStringLiteral("Pale Gold"), QStringLiteral("#DAC79A")},
        {QStringLiteral("Antique Gold"), QStringLiteral("#AA956A")},
        {QStringLiteral("Ash"), QStringLiteral("#8E8981")},
        {QStringLiteral("Graphite"), QStringLiteral("#595C61")},
        {QStringLiteral("Onyx"), QStringLiteral("#212020")},
    };
    return list;
}

namespace {

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    // Only ASCII digits and letters pass; QChar::isDigit() would also accept the digits of other
    // scripts.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// The 24-bit value of a normalised "#RRGGBB".
unsigned int valueOf(const QString& normalizedHex) {
    // mid(1) skips the "#". No success flag is requested because the callers pass only normalised
    // text or defaultHex.
    return normalizedHex.mid(1).toUInt(nullptr, 16);
}

int component(double c) {
    // The test is negated on purpose: every comparison with NaN is false, so "c <= 0" would let
    // NaN through to lround().
    if (!(c > 0)) { // below zero, zero and NaN
        return 0;
    }
    // 0.5 gives 127.5 and rounds to 128; 1.7 is cut to 1 and gives 255.
    return static_cast<int>(std::lround(std::min(c, 1.0) * 255.0));
}

} // namespace

std::optional<QString> normalized(const QString& text) {
    QString digits = text.trimmed();
    if (digits.startsWith(u'#')) {
        // Only one "#" goes, so "##B99F84" still has seven characters and is refused below.
        digits.remove(0, 1);
    }
    if (digits.size() != 6 || !std::all_of(digits.cbegin(), digits.cend(), isHexDigit)) {
        return std::nullopt;
    }
    return QStringLiteral("#") + digits.toUpper();
}

bool isDark(const QString& hex) {
    const std::optional<QString> value = normalized(hex);
    if (!value) {
        return false;
    }
    const unsigned int v = valueOf(*value);
    const double r = (v >> 16) & 255;
    const double g = (v >> 8) & 255;
    const double b = v & 255;
    // For "#B99F84" the channels are 185, 159 and 132, which gives about 0.64, not dark; "#465D59"
    // gives about 0.34, dark.
    const double luminance = 0.2126 * r / 255 + 0.7152 * g / 255 + 0.0722 * b / 255;
    return luminance < 0.53;
}

OmbryRgbColor rgbColor(const QString& hex) {
    const unsigned int v = valueOf(normalized(hex).value_or(defaultHex));
    OmbryRgbColor color;
    color.red = ((v >> 16) & 255) / 255.0;
    color.green = ((v >> 8) & 255) / 255.0;
    color.blue = (v & 255) / 255.0;
    color.alpha = 1;
    return color;
}

QString hex(const OmbryRgbColor& color) {
    if (!color.hasRgb) {
        return defaultHex;
    }
    // Exactly "#", six digits and the closing NUL. It suffices because component() stays within 0
    // to 255, two digits per channel; alpha is not written.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", component(color.red),
                  component(color.green), component(color.blue));
    return QString::fromLatin1(buffer);
}

} // namespace OmbryColor
