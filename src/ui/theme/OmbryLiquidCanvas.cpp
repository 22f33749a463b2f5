/*
 * Paints a window background in three layers: a material colour, a diagonal wash and a radial
 * glow. The wash and the glow are translucent, so each lets the layers below show through and
 * their order matters. The widget only supplies its rectangle, appearance and layout direction at
 * each paint; the free function does the drawing and can serve any other painter.
 */
#include "ui/theme/OmbryLiquidCanvas.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryRgb.h"
#include "ui/theme/OmbryWindowMaterial.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

void ombryPaintLiquidCanvas(QPainter& painter, const QRectF& rect, bool light,
                            Qt::LayoutDirection direction) {
    if (rect.isEmpty()) {
        return;
    }
    const bool rtl = direction == Qt::RightToLeft;
    // Corners follow the reading direction, so right-to-left mirrors the wash and the glow
    // together.
    const QPointF topLeading = rtl ? rect.topRight() : rect.topLeft();
    const QPointF topTrailing = rtl ? rect.topLeft() : rect.topRight();
    const QPointF bottomTrailing = rtl ? rect.bottomLeft() : rect.bottomRight();

    painter.save();
    painter.fillRect(
        rect, ombryWindowMaterialColor(OmbryWindowMaterialKind::underWindowBackground, light));

    QLinearGradient wash(topLeading, bottomTrailing);
    if (light) {
        wash.setStops({{0.0, ombryRgb(0.94f, 0.96f, 1.0f, 0.71f)},
                       {0.5, ombryRgb(0.9f, 0.94f, 0.99f, 0.59f)},
                       {1.0, ombryRgb(0.96f, 0.98f, 1.0f, 0.73f)}});
    } else {
        wash.setStops({{0.0, ombryRgb(0.12f, 0.17f, 0.23f, 0.8f)},
                       {0.5, ombryRgb(0.065f, 0.09f, 0.13f, 0.84f)},
                       {1.0, ombryRgb(0.12f, 0.17f, 0.23f, 0.82f)}});
    }
    painter.fillRect(rect, wash);

    // A radial gradient from an inner to an outer radius: the focal circle
    // starts the colour at the inner radius.
    const qreal inner = light ? 10 : 5;
    const qreal outer = light ? 680 : 720;
    const QPointF centre = light ? topLeading : topTrailing;
    // In light mode a point 345 from the centre sits at (345 - 10) / (680 - 10) = 0.5, which
    // leaves half of the glow's opacity, 0.375 of 0.75.
    QRadialGradient glow(centre, outer, centre, inner);
    const QColor colour = light ? ombryRgb(1, 1, 1, 0.75f) : ombryRgb(0.52f, 0.66f, 0.86f, 0.2f);
    QColor clear = colour;
    // The end stop keeps the same RGB, so only the opacity fades.
    clear.setAlphaF(0);
    glow.setStops({{0.0, colour}, {1.0, clear}});
    painter.fillRect(rect, glow);
    painter.restore();
}

OmbryLiquidCanvas::OmbryLiquidCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OmbryLiquidCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    ombryPaintLiquidCanvas(painter, rect(), ombryIsLight(this), layoutDirection());
}
