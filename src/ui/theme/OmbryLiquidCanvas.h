#pragma once

// The background of a whole window: the under-window material, a cool
// diagonal gradient and a soft radial glow (top-leading when light,
// top-trailing when dark). Takes no clicks.

#include <QRectF>
#include <QWidget>

class QPainter;

/// Paints the canvas into rect.
void ombryPaintLiquidCanvas(QPainter& painter, const QRectF& rect, bool light,
                            Qt::LayoutDirection direction = Qt::LeftToRight);

class OmbryLiquidCanvas : public QWidget {
    Q_OBJECT
public:
    explicit OmbryLiquidCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
