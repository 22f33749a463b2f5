/*
 * A plane on which saturation grows to the right and value grows upwards, both from 0 to 255, for
 * one hue. Mouse positions and key steps both end in pick(), which clamps, stores, repaints and
 * reports a change. The setters store and repaint without reporting, so an owner can write a
 * colour back while it handles picked() without starting a loop. saturationValueAt() and
 * positionOf() are inverses over the same extent and have to change together.
 */
#include "ui/settings/OmbryColorField.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kRadius = 8;

int clampUnit(int component) {
    return std::clamp(component, 0, 255);
}

} // namespace

OmbryColorField::OmbryColorField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(120, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OmbryColorField::setHue(int hue) {
    // The remainder of a negative number is negative in C++, hence the second turn: -30 becomes
    // 330, 360 becomes 0 and 725 becomes 5.
    hue = ((hue % 360) + 360) % 360;
    if (hue != hue_) {
        hue_ = hue;
        update();
    }
}

void OmbryColorField::setSaturationValue(int saturation, int value) {
    saturation = clampUnit(saturation);
    value = clampUnit(value);
    if (saturation != saturation_ || value != value_) {
        saturation_ = saturation;
        value_ = value;
        update();
    }
}

QPoint OmbryColorField::saturationValueAt(QPointF point, QSizeF size) {
    // Less one, so that the last pixel reaches 255: in a width of 201, x = 200 gives 255 and x =
    // 50 gives 64. The lower bound of 1 avoids a division by zero in a field one pixel wide.
    const qreal width = std::max<qreal>(1, size.width() - 1);
    const qreal height = std::max<qreal>(1, size.height() - 1);
    const qreal across = std::clamp(point.x() / width, 0.0, 1.0);
    // y grows downwards and value upwards: in a height of 101, y = 0 gives 255 and y = 25 gives
    // 191. Points outside the field count as its edge.
    const qreal up = std::clamp(1 - point.y() / height, 0.0, 1.0);
    // The point is just a pair here: x carries the saturation and y the value.
    return {static_cast<int>(std::lround(across * 255)), static_cast<int>(std::lround(up * 255))};
}

QPointF OmbryColorField::positionOf(int saturation, int value, QSizeF size) {
    const qreal width = std::max<qreal>(1, size.width() - 1);
    const qreal height = std::max<qreal>(1, size.height() - 1);
    // Saturation 64 in a width of 201 lands at about 50.2, close to the pixel it was picked from.
    return {clampUnit(saturation) / 255.0 * width, (1 - clampUnit(value) / 255.0) * height};
}

void OmbryColorField::pick(int saturation, int value) {
    saturation = clampUnit(saturation);
    value = clampUnit(value);
    // Dragging along outside an edge or holding an arrow key there yields the same pair again and
    // again; this keeps it from being reported each time.
    if (saturation == saturation_ && value == value_) {
        return;
    }
    // Stored before the signal, so a receiver that reads the field back gets the new pair.
    saturation_ = saturation;
    value_ = value;
    update();
    emit picked(saturation_, value_);
}

void OmbryColorField::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, kRadius, kRadius);
    // White to the hue across, then transparent to black downwards.
    QLinearGradient across(area.topLeft(), area.topRight());
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, QColor::fromHsv(hue_, 255, 255));
    painter.fillPath(shape, across);
    // Black of growing opacity scales each channel by what remains, which is what value does in
    // HSV. For hue 0, the middle of the top edge is about (255, 128, 128) and the centre of the
    // field about (128, 64, 64).
    QLinearGradient down(area.topLeft(), area.bottomLeft());
    down.setColorAt(0, QColor(0, 0, 0, 0));
    down.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillPath(shape, down);
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    painter.setPen(QPen(style.stroke, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    // The mark: a ring that reads on light and dark colours alike (white
    // over a dark outline), wider while the field has the focus.
    const QPointF at = positionOf(saturation_, value_, size());
    const qreal ring = hasFocus() ? 7.5 : 6;
    // The same ring twice: the white line, 2 wide, covers the middle of the dark one, 3.5 wide,
    // and leaves 0.75 of it on either side.
    painter.setPen(QPen(QColor(0, 0, 0, 150), 3.5));
    painter.drawEllipse(at, ring, ring);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(at, ring, ring);
}

void OmbryColorField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint sv = saturationValueAt(event->position(), size());
    pick(sv.x(), sv.y());
}

void OmbryColorField::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no button of its own, so the held ones are asked. The widget keeps
    // receiving moves while the button is down, even outside its area.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint sv = saturationValueAt(event->position(), size());
    pick(sv.x(), sv.y());
}

void OmbryColorField::keyPressEvent(QKeyEvent* event) {
    const int amount = event->modifiers().testFlag(Qt::ShiftModifier) ? largeStep : step;
    switch (event->key()) {
    case Qt::Key_Left:
        // No range check is needed in these cases, since pick() clamps: with an amount of 10,
        // saturation 4 goes to 0.
        pick(saturation_ - amount, value_);
        break;
    case Qt::Key_Right:
        pick(saturation_ + amount, value_);
        break;
    case Qt::Key_Up:
        pick(saturation_, value_ + amount);
        break;
    case Qt::Key_Down:
        pick(saturation_, value_ - amount);
        break;
    case Qt::Key_Home:
        // Home and End run along the saturation; the value is kept.
        pick(0, value_);
        break;
    case Qt::Key_End:
        pick(255, value_);
        break;
    default:
        // The base class leaves an unknown key unaccepted, so it goes on to the parent; that is
        // how Escape still reaches a dialog around the field.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
