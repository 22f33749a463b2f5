#pragma once

// Conversions between tint text and Qt colours, the toolkit side of
// engine/OmbryColor.h.

#include "values/OmbryColor.h"
#include "values/OmbryRgbColor.h"

#include <QColor>
#include <QString>

namespace OmbryColor {

/// The colour of hex in sRGB, alpha 1; the default tint when hex does not
/// normalise. Never fails.
QColor qColor(const QString& hex);

/// "#RRGGBB" of color (components clamped to 0…1, times 255, rounded half
/// away from zero). An invalid colour gives defaultHex. Never fails.
QString hex(const QColor& color);

/// The toolkit-free value of color; an invalid colour has no RGB form.
OmbryRgbColor rgbColor(const QColor& color);

/// The Qt colour of an sRGB value; a value without RGB form gives the
/// default tint.
QColor qColor(const OmbryRgbColor& color);

} // namespace OmbryColor
