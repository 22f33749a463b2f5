/*
 * Paints the panel's glass in two stages: a body under the content and an outline that a
 * click-through overlay widget draws above it. Both paint functions save and restore the painter,
 * so the caller's pen, brush and hints survive.
 */
#include "ui/menu/OmbryMenuGlass.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryWindowMaterial.h"

#include <QPainter>

void ombryPaintMenuGlass(QPainter& painter, const QRectF& rect, bool light) {
    const QPainterPath shape = ombryContinuousRect(rect, ombryMenuGlassRadius);
    QColor wash = ombryStyle(light).background;
    wash.setAlphaF(light ? 0.76f : 0.82f);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, ombryWindowMaterialColor(light ? OmbryWindowMaterialKind::sidebar
                                                           : OmbryWindowMaterialKind::hudWindow,
                                                     light));
    // The wash has to follow the material: it is translucent, so the material shows through it.
    painter.fillPath(shape, wash);
    painter.restore();
}

void ombryPaintMenuGlassOutline(QPainter& painter, const QRectF& rect, bool light) {
    // Half the 0.8 pen width, which keeps the stroke inside rect; the radius shrinks with it, from
    // 19 to 18.6.
    const qreal inset = 0.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ombryStyle(light).stroke, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ombryContinuousRect(rect.adjusted(inset, inset, -inset, -inset),
                                         ombryMenuGlassRadius - inset));
    painter.restore();
}

OmbryMenuGlassOutline::OmbryMenuGlassOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Leaves out the background so that the content under the overlay stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
}

void OmbryMenuGlassOutline::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    ombryPaintMenuGlassOutline(painter, rect(), ombryIsLight(this));
}
