/*
 * Paints a backdrop's visible layers into an image, bottom to top, and works out which whole-pixel
 * rectangles of the same surface are glass. Both functions take holes and clear rectangles in
 * image coordinates, but only the painting rounds the holes' corners.
 */
#include "platform/wayland/BackdropPainter.h"

#include "platform/desktop/LayerPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

using LayerPainter::clamp01;
using LayerPainter::shows;
using LayerPainter::toQColor;

namespace BackdropPainter {

void paint(QImage& image, const OmbryLayerStyle& style, const QList<QRectF>& holes,
           double cornerRadius, const QList<QRectF>& clear, Glass glass) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath cut;
    // Overlapping holes merge into one opening; under the default odd-even rule their overlap
    // would count as outside the cut and be painted.
    cut.setFillRule(Qt::WindingFill);
    for (const QRectF& hole : holes) {
        cut.addRoundedRect(hole, cornerRadius, cornerRadius);
    }
    QPainterPath area;
    area.addRect(QRectF(image.rect()));
    area = area.subtracted(cut);
    painter.setClipPath(area);
    const QRect all = image.rect();

    if (shows(style.glass)) {
        // setOpacity replaces the previous value, so each layer sets its own alpha.
        painter.setOpacity(clamp01(style.glass.alpha));
        const bool dark = LayerPainter::glassIsDark(style);
        painter.fillRect(all, glass == Glass::overCompositorBlur
                                  ? LayerPainter::materialTint(style.glassMaterial, dark)
                                  : LayerPainter::glassColor(style.glassMaterial, dark));
    }
    for (const OmbryLayerStyle::Layer* layer : {&style.frostMist, &style.tint}) {
        if (shows(*layer) && layer->background) {
            painter.setOpacity(clamp01(layer->alpha));
            painter.fillRect(all, toQColor(*layer->background));
        }
    }
    if (shows(style.sandGrain)) {
        painter.setOpacity(clamp01(style.sandGrain.alpha));
        painter.fillRect(all, QBrush(LayerPainter::grainTile()));
        if (style.sandGrain.background) {
            painter.fillRect(all, toQColor(*style.sandGrain.background));
        }
    }
    if (!clear.isEmpty()) {
        // Clear mode erases in proportion to opacity, so the last layer's alpha must be reset to
        // 1; painting transparent in the normal mode would change nothing.
        painter.setClipping(false);
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRectF& rect : clear) {
            painter.fillRect(rect, Qt::transparent);
        }
    }
}

QList<QRect> glassRects(const QSize& size, const QList<QRectF>& holes, const QList<QRectF>& clear) {
    QRegion glass(QRect(QPoint(0, 0), size));
    for (const QList<QRectF>* cut : {&holes, &clear}) {
        for (const QRectF& r : *cut) {
            // Rounds outwards, so partly covered pixels leave the glass: a hole from x 10.4 to
            // 15.6 removes columns 10 to 15.
            glass -= QRegion(r.toAlignedRect());
        }
    }
    return QList<QRect>(glass.begin(), glass.end());
}

} // namespace BackdropPainter
