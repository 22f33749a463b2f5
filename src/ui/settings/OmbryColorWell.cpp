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
    delete m_chooser.data();
}

void OmbryColorWell::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    update();
}

OmbryColorChooser* OmbryColorWell::chooser() const {
    return m_chooser.data();
}

QSize OmbryColorWell::sizeHint() const {
    return {kWidth, kHeight};
}

void OmbryColorWell::openChooser() {
    if (!m_chooser) {
        // A window of its own: it must outlive a panel that closes when it
        // loses the focus to the chooser.
        // It takes the well's appearance and the interface language now;
        // a later change of either reaches the next chooser.
        m_chooser = new OmbryColorChooser(ombryIsLight(this));
        m_chooser->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_chooser, &OmbryColorChooser::colorSelected, this, [this](const QColor& chosen) {
            QColor opaque = chosen;
            opaque.setAlpha(255);
            setColor(opaque);
            emit colorChosen(opaque);
        });
    }
    m_chooser->setCurrentColor(m_color);
    m_chooser->show();
    m_chooser->raise();
    m_chooser->activateWindow();
}

void OmbryColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = ombryIsLight(this);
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
    painter.setBrush(m_color.isValid() ? m_color : QColor(Qt::transparent));
    painter.drawPath(ombryContinuousRect(patch, kInnerRadius));

    if (hasFocus() && m_focusVisible) {
        QColor focus = palette().color(QPalette::Highlight);
        painter.setPen(QPen(focus, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ombryContinuousRect(outer.adjusted(1, 1, -1, -1), kOuterRadius - 1));
    }
}

void OmbryColorWell::focusInEvent(QFocusEvent* event) {
    // A focus ring only for keyboard navigation, not for the focus a window
    // hands its first control when it opens.
    m_focusVisible = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void OmbryColorWell::focusOutEvent(QFocusEvent* event) {
    m_focusVisible = false;
    QAbstractButton::focusOutEvent(event);
}
