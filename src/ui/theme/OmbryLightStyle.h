#pragma once

// The fixed light palette of the interface. Every colour is made once, on
// first use (thread-safe), and shared afterwards.

#include "ui/theme/OmbryStylePalette.h"

#include <QColor>

namespace OmbryLightStyle {

/// All nine colours at once.
const OmbryStylePalette& palette();

inline const QColor& background() {
    return palette().background;
}
inline const QColor& surface() {
    return palette().surface;
}
inline const QColor& softSurface() {
    return palette().softSurface;
}
inline const QColor& primary() {
    return palette().primary;
}
inline const QColor& secondary() {
    return palette().secondary;
}
inline const QColor& accent() {
    return palette().accent;
}
inline const QColor& selected() {
    return palette().selected;
}
inline const QColor& stroke() {
    return palette().stroke;
}
inline const QColor& shadow() {
    return palette().shadow;
}

} // namespace OmbryLightStyle
