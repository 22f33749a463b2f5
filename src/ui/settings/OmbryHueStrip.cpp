/*
 * Shows a horizontal spectrum and turns pointer and key input into a hue. User input goes through
 * pick(), which limits the hue, stores it, repaints and emits picked(), but only on a change.
 * setHue() is the silent way in for code, so an owner can set the hue without hearing it back.
 * hueAt() and positionOf() convert between pixels and degrees on the same scale.
 */
#include "ui/settings/OmbryHueStrip.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

OmbryHueStrip::OmbryHueStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OmbryHueStrip::setHue(int hue) {
    // A remainder keeps the sign of a negative number, hence the second step: -30 stays -30,
    // becomes 330, and the last remainder leaves 330.
    hue = ((hue % 360) + 360) % 360;
    if (hue != hue_) {
        hue_ = hue;
        update();
    }
}

int OmbryHueStrip::hueAt(qreal x, qreal width) {
    // Dividing by width - 1 lets the last pixel reach 359. In a strip 232 wide, x = 115.5 gives
    // 0.5, and 179.5 rounds to 180. The lower limit of 1 avoids dividing by zero at width 1.
    const qreal fraction = std::clamp(x / std::max<qreal>(1, width - 1), 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * 359));
}

qreal OmbryHueStrip::positionOf(int hue, qreal width) {
    return std::clamp(hue, 0, 359) / 359.0 * std::max<qreal>(1, width - 1);
}

void OmbryHueStrip::pick(int hue) {
    // Unlike setHue(), this stops at the ends: 355 plus a large step of 10 becomes 359, and a
    // further step emits nothing.
    hue = std::clamp(hue, 0, 359);
    if (hue == hue_) {
        return;
    }
    hue_ = hue;
    update();
    emit picked(hue_);
}

void OmbryHueStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 3.5, -0.5, -3.5);
    QLinearGradient spectrum(area.topLeft(), area.topRight());
    for (int hue = 0; hue <= 360; hue += 30) {
        spectrum.setColorAt(hue / 360.0, QColor::fromHsv(hue % 360, 255, 255));
    }
    QPainterPath shape;
    shape.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(shape, spectrum);
    painter.setPen(QPen(ombryStyle(ombryIsLight(this)).stroke, 1));
    painter.drawPath(shape);

    // The mark: a knob as tall as the widget in the current hue.
    const qreal x = std::max(4.0, std::min(positionOf(hue_, width()), width() - 4.0));
    // The centre was kept at least 4 from either side, so the 8-wide knob is not cut off at hue 0
    // or 359.
    const QRectF knob(x - 4, 0.5, 8, height() - 1);
    painter.setBrush(QColor::fromHsv(hue_, 255, 255));
    painter.setPen(QPen(QColor(0, 0, 0, 150), hasFocus() ? 2.5 : 1.5));
    painter.drawRoundedRect(knob, 3, 3);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(knob.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
}

void OmbryHueStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pick(hueAt(event->position().x(), width()));
}

void OmbryHueStrip::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held buttons are tested. A drag may leave
    // the strip; hueAt() then clamps x to the nearer end.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    pick(hueAt(event->position().x(), width()));
}

void OmbryHueStrip::keyPressEvent(QKeyEvent* event) {
    const int amount = event->modifiers().testFlag(Qt::ShiftModifier) ? largeStep : step;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        pick(hue_ - amount);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        pick(hue_ + amount);
        break;
    case Qt::Key_Home:
        pick(0);
        break;
    case Qt::Key_End:
        pick(359);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
