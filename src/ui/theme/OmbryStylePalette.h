#pragma once

// The nine colours of one fixed palette of the interface. A view picks the
// light or the dark palette itself (ombryStyle), so a light panel can be drawn
// inside a dark desktop and the reverse.

#include <QColor>

struct OmbryStylePalette {
    QColor background;
    QColor surface;
    QColor softSurface;
    QColor primary;   ///< main text
    QColor secondary; ///< secondary text
    QColor accent;    ///< eyebrows, switch tints, selection marks
    QColor selected;  ///< fill of a chosen item
    QColor stroke;    ///< separator rules and borders
    QColor shadow;    ///< drop shadows
};

/// OmbryLightStyle::palette() when light, otherwise OmbryDarkStyle::palette().
const OmbryStylePalette& ombryStyle(bool light);
