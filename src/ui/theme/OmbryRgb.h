#pragma once

// The shorthand the palettes and painters use for colours given as sRGB
// fractions.

#include <QColor>

inline QColor ombryRgb(float red, float green, float blue, float alpha = 1.0f) {
    return QColor::fromRgbF(red, green, blue, alpha);
}
