/*
 * Shows the flat backdrop as an ordinary window and has the script bridge keep it below the locked
 * one. Each showing claims the window's number by title before mapping, stacking requests follow,
 * and hiding releases the claim. Closing is final: later requests to show or restyle are ignored.
 */
#include "platform/wayland/KWinBackdropWindow.h"

#include "platform/wayland/BackdropPainter.h"
#include "platform/wayland/KWinScriptBridge.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSurfaceFormat>
#include <QWheelEvent>

KWinBackdropWindow::KWinBackdropWindow(KWinScriptBridge& bridge, const QRectF& screenFrame,
                                       const QString& title, qint64 number)
    : bridge_(bridge), frame_(screenFrame), title_(title), number_(number) {
    QSurfaceFormat format;
    // An alpha channel is requested so that translucent parts of the style are not drawn opaque.
    format.setAlphaBufferSize(8);
    setFormat(format);
    setTitle(title_);
    setFlag(Qt::FramelessWindowHint);
    resize(frame_.size().toSize());
}

KWinBackdropWindow::~KWinBackdropWindow() {
    close();
}

void KWinBackdropWindow::ensureShown() {
    if (closed_) {
        return;
    }
    visible_ = true;
    // Asks Qt's own state, since visible_ was just set and would hide the need to map.
    if (!QRasterWindow::isVisible()) {
        // A window shown again is a new window to KWin: it takes our
        // number again when KWin reports it.
        bridge_.claim(title_, number_);
        show();
    }
}

void KWinBackdropWindow::orderBelow(qint64 windowNumber, OmbryOrderingMethod) {
    ensureShown();
    if (!closed_) {
        bridge_.keepBelow(number_, windowNumber);
    }
}

void KWinBackdropWindow::orderFrontRegardless() {
    ensureShown();
}

void KWinBackdropWindow::orderOut() {
    if (visible_) {
        bridge_.release();
    }
    visible_ = false;
    hide();
}

void KWinBackdropWindow::close() {
    // Makes closing repeatable, so the destructor does nothing after an explicit close.
    if (!closed_) {
        orderOut();
        closed_ = true;
        destroy();
    }
}

void KWinBackdropWindow::applyStyle(const OmbryLayerStyle& style) {
    if (closed_ || (style_ && *style_ == style)) {
        return;
    }
    style_ = style;
    update();
}

void KWinBackdropWindow::paintEvent(QPaintEvent*) {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    if (style_) {
        BackdropPainter::paint(image, *style_, {}, 0);
    } else {
        image.fill(Qt::transparent);
    }
    QPainter painter(this);
    // Replaces the old pixels, alpha included; blending would build up translucent layers with
    // every repaint.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
}

void KWinBackdropWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && onClick_) {
        onClick_();
    }
}

void KWinBackdropWindow::wheelEvent(QWheelEvent* event) {
    event->accept(); // swallowed
}
