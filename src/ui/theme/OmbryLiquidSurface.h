#pragma once

// The frosted glass surface of cards, panels and bars: a translucent material
// in a continuous rounded rectangle over a faint white wash, a bright rim lit
// from the top-leading corner, and a soft drop shadow.
//
// The desktop offers no glass effect of its own, so the surface is always the
// material-and-wash rendering; a tint is accepted for the callers' sake but
// does not change the look.

#include <QColor>
#include <QGraphicsEffect>
#include <QPointer>
#include <QRectF>

#include <optional>

class QPainter;
class QWidget;

/// Corner radius of a surface when none is given.
inline constexpr qreal ombryLiquidSurfaceDefaultRadius = 16;

/// The translucent fill standing in for the desktop's regular blur material.
QColor ombryRegularMaterial(bool light);

/// Everything of the surface that lies under the content: the shadow (black
/// at 0.05 light / 0.17 dark, blur 11, 5 down), the white wash (0.16 / 0.04)
/// and the material, in rect.
void ombryPaintLiquidSurfaceBackground(QPainter& painter, const QRectF& rect, bool light,
                                       qreal radius = ombryLiquidSurfaceDefaultRadius);

/// The whole surface in rect: the background, then the rim.
void ombryPaintLiquidSurface(QPainter& painter, const QRectF& rect, bool light,
                             qreal radius = ombryLiquidSurfaceDefaultRadius,
                             Qt::LayoutDirection direction = Qt::LeftToRight);

/// Draws a widget on the glass surface: background under the widget's own
/// painting and its children, rim over them, shadow outside its rectangle.
/// Light or dark follows the widget (ombryIsLight) each time it paints.
class OmbryLiquidSurfaceEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    OmbryLiquidSurfaceEffect(QWidget* widget, qreal radius, std::optional<QColor> tint);

    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    std::optional<QColor> tint() const { return tint_; }
    void setTint(std::optional<QColor> tint);

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QPointer<QWidget> widget_;
    qreal radius_;
    std::optional<QColor> tint_;
};

/// Puts widget on a glass surface of radius (16 when not given) and returns
/// the effect, owned by widget. Replaces any graphics effect widget had.
OmbryLiquidSurfaceEffect* ombryLiquidSurface(QWidget* widget,
                                             qreal radius = ombryLiquidSurfaceDefaultRadius,
                                             std::optional<QColor> tint = std::nullopt);

/// Lets neighbouring glass shapes blend where the desktop can; here the
/// content is shown unchanged.
inline void ombryLiquidGrouping(QWidget* /*content*/, qreal /*spacing*/ = 18) {}
