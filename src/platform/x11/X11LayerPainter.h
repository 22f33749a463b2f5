#pragma once

// The look of the glass materials and the grain on X11, and the rounded
// holes of the compatibility overlay as bands for a window shape. Pure;
// X11GlassRenderer paints with these on the server.

#include "platform/OmbryLayerStyle.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

namespace X11LayerPainter {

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

/// Whether the glass layer shows (for the blur-behind request).
inline bool glassVisible(const OmbryLayerStyle& style) {
    return !style.glass.hidden && style.glass.alpha > 0;
}

} // namespace X11LayerPainter
