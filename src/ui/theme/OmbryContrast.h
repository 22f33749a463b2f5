#pragma once

// Contrast between two colours as readers perceive it (relative luminance of
// sRGB, the ratio (L1 + 0.05) / (L2 + 0.05), 1 to 21). Text needs 4.5 against
// what it is drawn on, the parts of a control that show its state 3.

#include <QColor>

/// Text of normal size needs at least this contrast to its background.
inline constexpr qreal ombryTextContrast = 4.5;
/// Control outlines, thumbs and marks need at least this contrast.
inline constexpr qreal ombryControlContrast = 3.0;

/// The relative luminance of color's opaque sRGB value, 0 (black) to 1.
qreal ombryRelativeLuminance(const QColor& color);

/// color drawn over the opaque backdrop (source-over with color's alpha).
QColor ombryComposite(const QColor& color, const QColor& backdrop);

/// The contrast of foreground over background, both first composited over
/// backdrop where translucent (background over backdrop, then foreground
/// over the result).
qreal ombryContrastRatio(const QColor& foreground, const QColor& background,
                         const QColor& backdrop = Qt::white);
