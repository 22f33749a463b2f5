/*
 * Paints a switch on top of a checkable button and slides its knob. position_, running from 0
 * (off) to 1 (on), drives both the track colour and the place of the knob. A click goes through
 * nextCheckState(), which animates position_ to its new end, while a state set from code goes
 * through checkStateSet(), which jumps there.
 */
#include "ui/menu/OmbrySwitch.h"

#include <QPainter>
#include <QVariantAnimation>

OmbrySwitch::OmbrySwitch(QWidget* parent)
    : QAbstractButton(parent), tint_(QColor::fromRgbF(0.28f, 0.39f, 0.54f)),
      offTrack_(QColor::fromRgbF(0.5f, 0.55f, 0.62f, 0.35f)), knob_(Qt::white),
      animation_(new QVariantAnimation(this)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    animation_->setDuration(140);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toReal();
        update();
    });
}

void OmbrySwitch::setTint(const QColor& tint) {
    if (tint != tint_) {
        tint_ = tint;
        update();
    }
}

void OmbrySwitch::setOffColors(const QColor& track, const QColor& knob) {
    offTrack_ = track;
    knob_ = knob;
    update();
}

QSize OmbrySwitch::sizeHint() const {
    return {38, 22};
}

void OmbrySwitch::checkStateSet() {
    // Set from code: jump to the new state.
    animation_->stop();
    position_ = isChecked() ? 1 : 0;
    update();
}

void OmbrySwitch::nextCheckState() {
    // The base class toggles the state, so isChecked() below is already the new one. During a
    // click Qt does not call checkStateSet(), so position_ still tells where the knob was drawn.
    QAbstractButton::nextCheckState();
    animation_->stop();
    // Starting from the current place lets a click in mid-slide turn the knob around without a
    // jump, for example from 0.6 back to 0.
    animation_->setStartValue(position_);
    animation_->setEndValue(isChecked() ? 1.0 : 0.0);
    animation_->start();
}

void OmbrySwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF track(38, 22);
    // The track keeps its 38 by 22 and is centred, however large the widget is.
    const QRectF rect(QPointF((width() - track.width()) / 2, (height() - track.height()) / 2),
                      track);
    const qreal t = position_;
    // Blends each channel in a straight line, alpha included: with the default colours the track's
    // alpha goes from 0.35 through 0.675 at the middle to 1.
    auto mix = [t](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                                static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(offTrack_, tint_));
    if (!isEnabled()) {
        // Applies to everything painted from here on, so track and knob fade together.
        painter.setOpacity(0.5);
    }
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    const qreal knob = rect.height() - 4;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal travel = rect.width() - 4 - knob;
    // The knob is 18 wide and travels 38 - 4 - 18 = 16. Left to right it starts 2 from the left
    // edge and ends at 18; right to left it starts at 18 and ends at 2, so "on" lies at the
    // reading end.
    const qreal x = rtl ? rect.right() - 2 - knob - travel * t : rect.left() + 2 + travel * t;
    // A faint shadow, 0.6 lower than the knob and painted first so that the knob covers the rest
    // of it.
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawEllipse(QRectF(x, rect.top() + 2.6, knob, knob));
    painter.setBrush(knob_);
    painter.drawEllipse(QRectF(x, rect.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(tint_, 1.5));
        painter.drawRoundedRect(rect.adjusted(-2, -2, 2, 2), rect.height() / 2 + 2,
                                rect.height() / 2 + 2);
    }
}
