#pragma once

// Rounded rectangles with continuous ("squircle") corners: the curve eases
// into the straight edges instead of meeting them at a sharp change of
// curvature.

#include <QPainterPath>
#include <QRectF>

/// The outline of rect with corners of radius (clamped to the rect).
QPainterPath ombryContinuousRect(const QRectF& rect, qreal radius);
