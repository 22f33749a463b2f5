#pragma once

// The visual part of the custom colour chooser: a field of saturation (left
// to right, grey to full colour) and value (bottom to top, black to bright)
// for one hue. A click or a drag picks the point under the pointer; the
// arrow keys move the mark by a step (with Shift by ten), Home and End go to
// the field's left and right edges, so the field works without a pointer.

#include <QWidget>

class OmbryColorField : public QWidget {
    Q_OBJECT
public:
    /// Keyboard steps, in units of saturation or value (0…255).
    static constexpr int step = 5;
    static constexpr int largeStep = 50;

    explicit OmbryColorField(QWidget* parent = nullptr);

    int hue() const { return hue_; }
    int saturation() const { return saturation_; }
    int value() const { return value_; }
    /// The hue the field is drawn in (0…359); the mark keeps its place.
    void setHue(int hue);
    /// Places the mark (both clamped to 0…255) without emitting picked().
    void setSaturationValue(int saturation, int value);

    /// The saturation and value at point of a field of size: saturation
    /// grows to the right, value upwards; points outside count as the edge.
    static QPoint saturationValueAt(QPointF point, QSizeF size);
    /// Where saturation and value lie in a field of size (the inverse).
    static QPointF positionOf(int saturation, int value, QSizeF size);

    QSize sizeHint() const override { return {232, 132}; }

signals:
    /// The user moved the mark (pointer or keyboard).
    void picked(int saturation, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(int saturation, int value);

    int hue_ = 0;
    int saturation_ = 0;
    int value_ = 255;
};
