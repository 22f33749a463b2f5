/*
 * Draws the glass look either straight through a painter or around a live widget by means of a
 * graphics effect. Both ways share the same background and rim functions, so they look alike. The
 * effect splits the two steps to fit the widget's own picture in between, and reads the appearance
 * and layout direction again at each draw.
 */
#include "ui/theme/OmbryLiquidSurface.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryLiquidRim.h"
#include "ui/theme/OmbryShadow.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

// Both values feed the painting and boundingRectFor(), which have to agree on how far the shadow
// extends.
constexpr qreal kShadowBlur = 11;
constexpr qreal kShadowOffsetY = 5;

} // namespace

QColor ombryRegularMaterial(bool light) {
    return light ? QColor::fromRgbF(0.985f, 0.989f, 0.995f, 0.55f)
                 : QColor::fromRgbF(0.2f, 0.235f, 0.29f, 0.5f);
}

void ombryPaintLiquidSurfaceBackground(QPainter& painter, const QRectF& rect, bool light,
                                       qreal radius) {
    if (rect.isEmpty()) {
        return;
    }
    // The shadow goes first because its mask is filled under the whole shape, not just around it;
    // the translucent wash and material then cover it and let some of it through.
    ombryPaintShadow(painter, rect, radius, QColor::fromRgbF(0, 0, 0, light ? 0.05f : 0.17f),
                     kShadowBlur, QPointF(0, kShadowOffsetY));
    const QPainterPath shape = ombryContinuousRect(rect, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, QColor::fromRgbF(1, 1, 1, light ? 0.16f : 0.04f));
    painter.fillPath(shape, ombryRegularMaterial(light));
    painter.restore();
}

void ombryPaintLiquidSurface(QPainter& painter, const QRectF& rect, bool light, qreal radius,
                             Qt::LayoutDirection direction) {
    ombryPaintLiquidSurfaceBackground(painter, rect, light, radius);
    ombryPaintLiquidRim(painter, rect, radius, light, direction);
}

OmbryLiquidSurfaceEffect::OmbryLiquidSurfaceEffect(QWidget* widget, qreal radius,
                                                   std::optional<QColor> tint)
    : QGraphicsEffect(widget), widget_(widget), radius_(radius), tint_(std::move(tint)) {}

void OmbryLiquidSurfaceEffect::setRadius(qreal radius) {
    if (radius != radius_) {
        radius_ = radius;
        update();
    }
}

void OmbryLiquidSurfaceEffect::setTint(std::optional<QColor> tint) {
    // draw() does not read the tint, so this stores the value and repaints with the same look.
    tint_ = std::move(tint);
    update();
}

QRectF OmbryLiquidSurfaceEffect::boundingRectFor(const QRectF& sourceRect) const {
    // With blur 11 the reach is 16.5 + 1 = 17.5, and 22.5 at the bottom, where the shadow is
    // shifted down by 5. Too small a rectangle would cut the shadow off or leave traces of it on
    // repaint.
    const qreal reach = ombryShadowReach(kShadowBlur) + 1;
    return sourceRect.adjusted(-reach, -reach, reach, reach + kShadowOffsetY);
}

void OmbryLiquidSurfaceEffect::draw(QPainter* painter) {
    const QRectF rect = sourceBoundingRect(Qt::LogicalCoordinates);
    const bool light = ombryIsLight(widget_.data());
    // The QPointer turns null once the widget is gone, hence the fallback direction.
    const Qt::LayoutDirection direction = widget_ ? widget_->layoutDirection() : Qt::LeftToRight;
    ombryPaintLiquidSurfaceBackground(*painter, rect, light, radius_);
    // The source has to come between the two calls: earlier the background would cover the
    // content, later the content would cover the rim.
    drawSource(painter);
    ombryPaintLiquidRim(*painter, rect, radius_, light, direction);
}

OmbryLiquidSurfaceEffect* ombryLiquidSurface(QWidget* widget, qreal radius,
                                             std::optional<QColor> tint) {
    if (widget == nullptr) {
        return nullptr;
    }
    auto* effect = new OmbryLiquidSurfaceEffect(widget, radius, std::move(tint));
    // The widget takes ownership here and deletes the effect it had before, so older pointers to
    // that one become invalid.
    widget->setGraphicsEffect(effect);
    return effect;
}
