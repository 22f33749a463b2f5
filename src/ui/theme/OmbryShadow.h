#pragma once

// Soft drop shadows of rounded shapes, painted from a cache of blurred
// images so a repaint costs one image draw.

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

/// How far a shadow of blurRadius reaches beyond its shape on each side.
qreal ombryShadowReach(qreal blurRadius);

/// Paints the shadow of the continuous rounded rect (rect, cornerRadius) in
/// color, blurred by blurRadius and moved by offset. The shape itself is not
/// filled. A transparent colour paints nothing.
void ombryPaintShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                      const QColor& color, qreal blurRadius, QPointF offset);
