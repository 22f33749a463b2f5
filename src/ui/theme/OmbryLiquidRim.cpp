/*
 * Strokes a thin outline whose brightness changes along the diagonal of the rectangle. The stops
 * for light or dark become a gradient pen, right-to-left mirrors the diagonal, and the painter
 * gets its state back at the end.
 */
#include "ui/theme/OmbryLiquidRim.h"

#include "ui/theme/OmbryContinuousRect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace {

QColor white(float opacity) {
    return QColor::fromRgbF(1, 1, 1, opacity);
}

QColor black(float opacity) {
    return QColor::fromRgbF(0, 0, 0, opacity);
}

} // namespace

QGradientStops ombryLiquidRimStops(bool light) {
    if (light) {
        // The dark stop at two thirds separates the bright leading corner from a second, weaker
        // highlight at the far one.
        return {{0.0, white(0.95f)},
                {1.0 / 3, white(0.35f)},
                {2.0 / 3, black(0.09f)},
                {1.0, white(0.55f)}};
    }
    return {
        {0.0, white(0.47f)}, {1.0 / 3, white(0.12f)}, {2.0 / 3, black(0.2f)}, {1.0, white(0.16f)}};
}

void ombryPaintLiquidRim(QPainter& painter, const QRectF& rect, qreal radius, bool light,
                         Qt::LayoutDirection direction) {
    if (rect.isEmpty()) {
        return;
    }
    const bool rtl = direction == Qt::RightToLeft;
    QLinearGradient gradient(rtl ? rect.topRight() : rect.topLeft(),
                             rtl ? rect.bottomLeft() : rect.bottomRight());
    gradient.setStops(ombryLiquidRimStops(light));
    QPen pen(QBrush(gradient), ombryLiquidRimWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // A pen is centred on its path, so the path moves in by half the line, 0.9 / 2 = 0.45. The
    // radius shrinks by the same amount, 17 to 16.55, which keeps the outer edge of the line on
    // rect.
    const qreal inset = ombryLiquidRimWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        ombryContinuousRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset));
    painter.restore();
}
