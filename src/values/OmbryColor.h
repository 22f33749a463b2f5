#pragma once

// The tint colour as text: "#" and six upper-case hexadecimal digits (red,
// green, blue). Pure functions; the toolkit colour conversions live in
// ui/theme/OmbryQColor.h.

#include "values/OmbryRgbColor.h"
#include "values/TintPreset.h"

#include <QList>
#include <QString>

#include <optional>

namespace OmbryColor {

/// "#B99F84", the first preset (Sand).
inline const QString defaultHex = QStringLiteral("#B99F84");

/// The 24 named tints offered as swatches, in display order.
const QList<TintPreset>& presets();

/// Trims white space, drops one leading "#", accepts exactly six hexadecimal
/// digits and returns "#" plus the digits in upper case; otherwise nothing.
std::optional<QString> normalized(const QString& text);

/// True when the colour's luminance (Rec. 709 weights on the encoded
/// components) is below 0.53; text that does not normalise is not dark.
bool isDark(const QString& hex);

/// The colour of hex (the default tint when it does not normalise), alpha 1.
/// Never fails.
OmbryRgbColor rgbColor(const QString& hex);

/// "#RRGGBB" of the colour: components clamped to 0…1, times 255, rounded
/// half away from zero. A colour without RGB form gives defaultHex.
QString hex(const OmbryRgbColor& color);

} // namespace OmbryColor
