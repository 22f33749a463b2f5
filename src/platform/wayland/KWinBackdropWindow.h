#pragma once

// The stationary backdrop on KWin: an ordinary toplevel of ours on our own
// Wayland connection, covering its output, titled so that the window rule
// installed while we run keeps it from taking the focus and out of the task
// bar and switchers; our KWin script keeps it directly below the locked
// window (by activating it, then the locked window, whenever the order
// changes). KWin blurs behind the whole surface while its blur effect is
// loaded; otherwise the glass is the flat sheet of the material. A click on
// it runs the click handler (the lock is restored): the pointer's press
// when the seat has a pointer, or the backend's clicked() when KWin reports
// the backdrop activated. Main thread.

#include "platform/OverlayWindow.h"
#include "platform/wayland/WaylandBackdropToplevel.h"

#include <QList>

#include <memory>

class KWinScriptBridge;
class SystemLogPort;
class WaylandConnection;

class KWinBackdropWindow final : public OverlayWindow {
public:
    /// The windows alive, for the backend to find the one clicked.
    using LiveList = std::shared_ptr<QList<KWinBackdropWindow*>>;

    /// number is the window's number for its whole life: the bridge gives
    /// it to the KWin window with this title once KWin reports it. size is
    /// the output's, in KWin's pixels.
    KWinBackdropWindow(WaylandConnection& connection, KWinScriptBridge& bridge, SystemLogPort& log,
                       const QRectF& screenFrame, const QSize& size, const QString& title,
                       qint64 number, LiveList live);
    ~KWinBackdropWindow() override;

    static constexpr const char* appId = "com.ulvenor.ombry.backdrop";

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

    /// The user clicked the backdrop; how says how we know, for the log.
    void clicked(const QString& how);
    /// Paints again after KWin's blur came or went.
    void blurChanged() { toplevel_.repaint(); }

private:
    void ensureShown();

    KWinScriptBridge& bridge_;
    SystemLogPort& log_;
    const QRectF frame_;
    const QString title_;
    const qint64 number_;
    const LiveList live_;
    WaylandBackdropToplevel toplevel_;
    std::function<void()> onClick_;
    bool visible_ = false;
    bool closed_ = false;
};
