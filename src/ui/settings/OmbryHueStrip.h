#pragma once

// The hue strip under the custom colour chooser's field: the spectrum from
// left (0°) to right (359°) with a mark on the current hue. A click or a drag
// picks the hue under the pointer; the arrow keys move it by a degree (with
// Shift by ten), Home and End go to the ends.

#include <QWidget>

class OmbryHueStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int step = 1;
    static constexpr int largeStep = 10;

    explicit OmbryHueStrip(QWidget* parent = nullptr);

    int hue() const { return hue_; }
    /// Sets the hue (wrapped into 0…359) without emitting picked().
    void setHue(int hue);

    /// The hue at x in a strip width wide (clamped to its ends).
    static int hueAt(qreal x, qreal width);
    /// Where hue lies in a strip width wide (the inverse).
    static qreal positionOf(int hue, qreal width);

    QSize sizeHint() const override { return {232, 16}; }

signals:
    /// The user moved the mark (pointer or keyboard).
    void picked(int hue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(int hue);

    int hue_ = 0;
};
