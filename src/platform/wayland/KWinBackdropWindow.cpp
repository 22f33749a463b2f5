#include "platform/wayland/KWinBackdropWindow.h"

#include "platform/wayland/KWinScriptBridge.h"

KWinBackdropWindow::KWinBackdropWindow(WaylandConnection& connection, KWinScriptBridge& bridge,
                                       const QRectF& screenFrame, const QSize& size,
                                       const QString& title, qint64 number, LiveList live)
    : bridge_(bridge), frame_(screenFrame), title_(title), number_(number), live_(std::move(live)),
      toplevel_(connection, QString::fromLatin1(appId), title, size,
                WaylandBackdropToplevel::Blur::requested) {
    toplevel_.setClickHandler([this]() { clicked(); });
    if (live_) {
        live_->append(this);
    }
}

KWinBackdropWindow::~KWinBackdropWindow() {
    close();
    if (live_) {
        live_->removeAll(this);
    }
}

void KWinBackdropWindow::ensureShown() {
    if (closed_) {
        return;
    }
    visible_ = true;
    if (!toplevel_.isShown()) {
        // A window shown again is a new window to KWin: it takes our
        // number again when KWin reports it.
        bridge_.claim(title_, number_);
        toplevel_.show();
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
    toplevel_.hide();
}

void KWinBackdropWindow::close() {
    if (!closed_) {
        orderOut();
        closed_ = true;
    }
}

void KWinBackdropWindow::applyStyle(const OmbryLayerStyle& style) {
    if (!closed_) {
        toplevel_.setStyle(style);
    }
}

void KWinBackdropWindow::clicked() {
    if (visible_ && onClick_) {
        onClick_();
    }
}
