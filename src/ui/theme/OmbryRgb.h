#pragma once

// Colour shorthands: colours given as sRGB fractions (palettes, painters)
// and colours written into style sheets.

#include <QColor>
#include <QString>

inline QColor ombryRgb(float red, float green, float blue, float alpha = 1.0f) {
    return QColor::fromRgbF(red, green, blue, alpha);
}

/// color as a style-sheet value, "rgba(r, g, b, a)".
inline QString ombryCss(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}
