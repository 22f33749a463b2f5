/*
 * Draws a small framed button filled with the current colour and opens a colour chooser on a
 * click. A colour selected there comes back through colorSelected, is made opaque, stored by
 * setColor() and then reported with colorChosen(). A well has at most one chooser at a time, held
 * in a QPointer that turns null once the window is closed and deleted.
 */
#include "ui/settings/OmbryColorWell.h"

#include "ui/settings/OmbryColorChooser.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 44;
constexpr int kHeight = 24;
constexpr qreal kOuterRadius = 6;
constexpr qreal kInnerRadius = 4;

} // namespace

OmbryColorWell::OmbryColorWell(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &OmbryColorWell::openChooser);
}

OmbryColorWell::~OmbryColorWell() {
    // The chooser is created without a parent widget, so the well deletes it. After the user has
    // closed it the pointer is null and the delete does nothing.
    delete chooser_.data();
}

void OmbryColorWell::setColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    update();
}

OmbryColorChooser* OmbryColorWell::chooser() const {
    return chooser_.data();
}

QSize OmbryColorWell::sizeHint() const {
    return {kWidth, kHeight};
}

void OmbryColorWell::openChooser() {
    if (!chooser_) {
        // A window of its own: it must outlive a panel that closes when it
        // loses the focus to the chooser.
        // It takes the well's appearance and the interface language now;
        // a later change of either reaches the next chooser.
        chooser_ = new OmbryColorChooser(ombryIsLight(this));
        // Closing the window deletes it and so clears chooser_, which makes the next click build a
        // new one.
        chooser_->setAttribute(Qt::WA_DeleteOnClose);
        connect(chooser_, &OmbryColorChooser::colorSelected, this, [this](const QColor& chosen) {
            QColor opaque = chosen;
            opaque.setAlpha(255);
            // Stored before the signal goes out, so a receiver that calls color() already gets the
            // new colour.
            setColor(opaque);
            emit colorChosen(opaque);
        });
    }
    // This also runs for a chooser that is still open: another click sets it back to the well's
    // colour and brings it to the front.
    chooser_->setCurrentColor(color_);
    chooser_->show();
    chooser_->raise();
    chooser_->activateWindow();
}

void OmbryColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = ombryIsLight(this);
    // The half-pixel inset puts the 1-wide pen on whole pixels. At 44 by 24 the frame measures 43
    // by 23, and the patch, 4 further in, 35 by 15.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor frame = light ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 50);
    QColor face = light ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 28);
    if (isDown()) {
        face = light ? QColor(0, 0, 0, 25) : QColor(255, 255, 255, 45);
    }
    painter.setPen(QPen(frame, 1));
    painter.setBrush(face);
    painter.drawPath(ombryContinuousRect(outer, kOuterRadius));

    const QRectF patch = outer.adjusted(4, 4, -4, -4);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.8));
    painter.setBrush(color_.isValid() ? color_ : QColor(Qt::transparent));
    painter.drawPath(ombryContinuousRect(patch, kInnerRadius));

    if (hasFocus() && focusVisible_) {
        QColor focus = palette().color(QPalette::Highlight);
        painter.setPen(QPen(focus, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ombryContinuousRect(outer.adjusted(1, 1, -1, -1), kOuterRadius - 1));
    }
}

void OmbryColorWell::focusInEvent(QFocusEvent* event) {
    // A focus ring only for keyboard navigation, not for the focus a window
    // hands its first control when it opens.
    focusVisible_ = event->reason() == Qt::TabFocusReason ||
                    event->reason() == Qt::BacktabFocusReason ||
                    event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void OmbryColorWell::focusOutEvent(QFocusEvent* event) {
    focusVisible_ = false;
    QAbstractButton::focusOutEvent(event);
}
