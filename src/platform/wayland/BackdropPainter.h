#pragma once

// Paints the backdrop's four layers into an image for a surface that cannot
// see what lies behind it: the glass as a flat sheet of its material's
// colour at the glass opacity (or, where the compositor blurs behind the
// surface, only the material's wash over that blur), then the frost mist,
// the tint and the grain, all outside the holes. Pure.

#include "platform/OmbryLayerStyle.h"

#include <QImage>
#include <QList>
#include <QRectF>

namespace BackdropPainter {

/// How the glass layer is painted: a flat sheet of the material's colour
/// (nothing behind can be seen), or only the material's wash over what the
/// compositor blurs behind the surface.
enum class Glass { flatSheet, overCompositorBlur };

/// Paints image whole: transparent inside the holes (image coordinates,
/// origin top-left, y down; rounded with cornerRadius; overlapping holes
/// united), the layers of style everywhere else;
/// then clears the rectangles of clear whatever lies there (windows that
/// must never be covered).
void paint(QImage& image, const OmbryLayerStyle& style, const QList<QRectF>& holes,
           double cornerRadius, const QList<QRectF>& clear = {}, Glass glass = Glass::flatSheet);

/// The part of an image of size left for the compositor's blur: everything
/// outside the holes and the clear rectangles (each taken whole, rounded
/// corners included, and out to the pixels it touches), as rectangles that
/// do not overlap. Nothing when the holes cover it all.
QList<QRect> glassRects(const QSize& size, const QList<QRectF>& holes,
                        const QList<QRectF>& clear = {});

} // namespace BackdropPainter
