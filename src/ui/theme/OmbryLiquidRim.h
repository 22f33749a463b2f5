#pragma once

// The thin bright rim of a glass surface, lit from the top-leading corner.

#include <QGradientStops>
#include <QRectF>
#include <Qt>

class QPainter;

/// Width of the rim line.
inline constexpr qreal ombryLiquidRimWidth = 0.9;

/// The four evenly spaced stops of the rim from the top-leading to the
/// bottom-trailing corner.
QGradientStops ombryLiquidRimStops(bool light);

/// Strokes the outline of the continuous rounded rect (rect, radius) inside
/// its edge. The top-leading corner is the top-left one, or the top-right one
/// right-to-left. Paints only; the rim never takes clicks.
void ombryPaintLiquidRim(QPainter& painter, const QRectF& rect, qreal radius, bool light,
                         Qt::LayoutDirection direction = Qt::LeftToRight);
