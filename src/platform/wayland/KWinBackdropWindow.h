#pragma once

// The stationary backdrop on KWin: an ordinary window of ours, covering its
// output, that our KWin script keeps directly below the locked window (by
// activating it, then the locked window, whenever the order changes). A
// window rule installed while we run keeps it from taking the focus and out
// of the task bar and switchers. It cannot see what lies behind it, so the
// glass is the flat sheet of the material. Clicks on it run the click
// handler (the lock is restored). Main thread.

#include "platform/OverlayWindow.h"

#include <QRasterWindow>

#include <optional>

class KWinScriptBridge;

class KWinBackdropWindow final : public QRasterWindow, public OverlayWindow {
public:
    /// number is the window's number for its whole life: the bridge gives
    /// it to the KWin window with this title once KWin reports it.
    KWinBackdropWindow(KWinScriptBridge& bridge, const QRectF& screenFrame, const QString& title,
                       qint64 number);
    ~KWinBackdropWindow() override;

    qint64 windowNumber() const override { return number_; }
    QString title() const override { return title_; }
    QRectF frame() const override { return frame_; }
    bool isVisible() const override { return visible_; }
    void orderBelow(qint64 windowNumber, OmbryOrderingMethod method) override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void close() override;
    void applyStyle(const OmbryLayerStyle& style) override;
    void setClearRegions(const QList<QRectF>&, double) override {}
    void setClickHandler(std::function<void()> handler) override { onClick_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ensureShown();

    KWinScriptBridge& bridge_;
    const QRectF frame_;
    const QString title_;
    const qint64 number_;
    std::optional<OmbryLayerStyle> style_;
    std::function<void()> onClick_;
    bool visible_ = false;
    bool closed_ = false;
};
