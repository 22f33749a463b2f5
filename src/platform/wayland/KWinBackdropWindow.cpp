/*
 * Ties one Wayland surface to the window KWin reports for it, through the number claimed on the
 * bridge. Each way of showing it goes through ensureShown(), which does nothing after close(), so
 * a closed backdrop never comes back.
 */
#include "platform/wayland/KWinBackdropWindow.h"

#include "platform/SystemLogPort.h"
#include "platform/wayland/KWinScriptBridge.h"

KWinBackdropWindow::KWinBackdropWindow(WaylandConnection& connection, KWinScriptBridge& bridge,
                                       SystemLogPort& log, const QRectF& screenFrame,
                                       const QSize& size, const QString& title, qint64 number,
                                       LiveList live)
    : bridge_(bridge), log_(log), frame_(screenFrame), title_(title), number_(number),
      live_(std::move(live)), toplevel_(connection, QString::fromLatin1(appId), title, size,
                                        WaylandBackdropToplevel::Blur::requested) {
    toplevel_.setClickHandler([this]() { clicked(QStringLiteral("the pointer")); });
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
        // Shown only after the claim, so the number is already waiting when KWin reports the
        // title.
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
    // One release for each time it was visible: close() after orderOut(), or the destructor after
    // close(), must not release again.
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

void KWinBackdropWindow::clicked(const QString& how) {
    // A click that arrives after orderOut() is dropped here, whether it came from the pointer or
    // from KWin.
    if (visible_ && onClick_) {
        log_.log(
            QStringLiteral("[OMBRY] A click on the backdrop (%1): the lock is restored").arg(how));
        onClick_();
    }
}
