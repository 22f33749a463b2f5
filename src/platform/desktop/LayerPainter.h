#pragma once

// The look of the glass materials and the grain, and the rounded holes of
// the compatibility overlay as bands for a window shape. Pure; the X11 glass
// renderer paints with these on the server, the Wayland backdrop into its
// shared-memory buffers.

#include "platform/OmbryLayerStyle.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

namespace LayerPainter {

/// Whether the glass is drawn dark: a dark appearance, or an inherited one
/// on a dark system.
bool glassIsDark(const OmbryLayerStyle& style);

/// The opaque colour of a material, for servers where nothing can be
/// blurred.
QColor glassColor(OmbryGlassMaterial material, bool dark);

/// The wash laid over the blurred image (its alpha included), lighter for
/// the lighter materials.
QColor materialTint(OmbryGlassMaterial material, bool dark);

/// How strongly a material blurs: the number of halvings before the
/// Gaussian (each doubles the radius) and how many Gaussian passes follow.
struct BlurStrength {
    int halvings;
    int passes;
};
BlurStrength blurStrength(OmbryGlassMaterial material);

/// The tileable grain texture: fine, mostly transparent noise, the same on
/// every call.
const QImage& grainTile();

/// A rounded rectangle as disjoint horizontal bands of whole pixels (for a
/// bounding shape); the union approximates the rounded rectangle.
QList<QRect> roundedBands(const QRect& rect, int radius);

/// value limited to 0…1; a non-finite value counts as 0.
double clamp01(double value);

/// Whether a layer draws anything: not hidden, with some opacity.
bool shows(const OmbryLayerStyle::Layer& layer);

/// A layer colour for painting, components limited to 0…1; a colour
/// without an RGB form paints nothing (transparent).
QColor toQColor(const OmbryRgbColor& color);

/// Whether the glass layer shows (for the blur-behind request).
inline bool glassVisible(const OmbryLayerStyle& style) {
    return !style.glass.hidden && style.glass.alpha > 0;
}

} // namespace LayerPainter
