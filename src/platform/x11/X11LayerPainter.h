#pragma once

// Paints a backdrop's four layers (glass, frost mist, tint, sand grain, from
// the bottom) into an image, and cuts the compatibility overlay's rounded
// holes. Pure raster work on QImage; no server access.

#include "platform/OmbryLayerStyle.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>

namespace X11LayerPainter {

/// The flat colour standing in for a glass material (the blur itself is the
/// compositor's, where it offers one).
QColor glassColor(OmbryGlassMaterial material, OmbryGlassAppearance appearance);

/// The tileable grain texture: fine, mostly transparent noise, the same on
/// every call.
const QImage& grainTile();

/// An image of size with the layers of style. translucent: the window has
/// an alpha channel; otherwise the layers are flattened onto an opaque base
/// of the glass colour.
QImage paint(const QSize& size, const OmbryLayerStyle& style, bool translucent);

/// Clears holes (image coordinates, y down) in image: every rounded
/// rectangle of radius cornerRadius under the even-odd rule, so where two
/// holes overlap the backdrop shows again.
void cutHoles(QImage& image, const QList<QRectF>& holes, double cornerRadius);

/// A rounded rectangle as disjoint horizontal bands of whole pixels (for a
/// bounding shape); the union approximates the rounded rectangle.
QList<QRect> roundedBands(const QRect& rect, int radius);

/// Whether the glass layer shows (for the blur-behind request).
inline bool glassVisible(const OmbryLayerStyle& style) {
    return !style.glass.hidden && style.glass.alpha > 0;
}

} // namespace X11LayerPainter
