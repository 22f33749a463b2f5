#pragma once

// Fonts of the interface. Sizes are given in points as the layout measures
// them (one point = one device-independent pixel), so text keeps its
// proportion to the fixed sizes of the panels whatever the desktop's DPI.

#include <QFont>

enum class OmbryFontDesign {
    standard,   ///< the desktop's sans-serif
    rounded,    ///< a rounded sans where one is installed, else the standard one
    monospaced, ///< the desktop's fixed-width font
};

/// The font of points size, weight and design, with tracking extra points
/// between letters.
QFont ombryFont(qreal points, QFont::Weight weight = QFont::Normal,
                OmbryFontDesign design = OmbryFontDesign::standard, qreal tracking = 0);
