#pragma once

// The frosted glass body of the menu panel: the window material (sidebar
// when light, heads-up when dark) under the palette's background at 0.76 /
// 0.82, in a rounded rectangle of radius 19, with a 0.8-point outline in the
// palette's stroke drawn over the content.

#include <QRectF>
#include <QWidget>

class QPainter;

/// Corner radius of the panel.
inline constexpr qreal ombryMenuGlassRadius = 19;

/// Paints the body (everything under the content) into rect.
void ombryPaintMenuGlass(QPainter& painter, const QRectF& rect, bool light);

/// Paints the outline that lies over the content.
void ombryPaintMenuGlassOutline(QPainter& painter, const QRectF& rect, bool light);

/// A widget laid over the whole panel that draws the outline and lets every
/// click through.
class OmbryMenuGlassOutline : public QWidget {
    Q_OBJECT
public:
    explicit OmbryMenuGlassOutline(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
