#pragma once

// A backdrop on GNOME Shell, through our extension.
//
// Stationary: an ordinary toplevel on our own Wayland connection (no
// pointer or keyboard asked for), carrying an app id that names its
// number. The extension keeps it over its screen, directly below the
// locked window, and blurs what lies behind it; the surface paints the
// material's wash, the mist, the tint and the grain. A click on it gives it
// the focus, which the window list shows: the backend then calls the click
// handler (clicked()).
//
// Compatibility: a picture of the four layers with the holes cut out,
// painted here and shown by the extension above every window with clicks
// passing through. A blur effect blurs its whole actor, holes included, so
// the glass is sent as the rectangles outside the holes: the extension
// blurs behind each of them and shows the picture (the material's wash,
// the mist, the tint, the grain) on top.
//
// Main thread only.

#include "platform/OverlayWindow.h"
#include "platform/wayland/WaylandBackdropToplevel.h"

#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class GnomeShellBridge;
class WaylandConnection;

class GnomeOverlayWindow : public OverlayWindow {
public:
    /// Our own windows (panel, settings) in layout coordinates: the
    /// compatibility picture leaves them clear.
    using OwnWindows = std::function<QList<QRect>()>;

    /// layoutRect is screenFrame in the shell's layout coordinates (y down).
    GnomeOverlayWindow(WaylandConnection& connection, GnomeShellBridge& bridge,
                       OverlayWindowKind kind, const QRectF& screenFrame, const QRect& layoutRect,
                       const QString& title, qint64 number, OwnWindows ownWindows);
    ~GnomeOverlayWindow() override;

    qint64 windowNumber() const override { return number_; }
    QString title() const override { return title_; }
    QRectF frame() const override { return frame_; }
    bool isVisible() const override { return visible_; }
    void orderBelow(qint64 windowNumber, OmbryOrderingMethod method) override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void close() override;
    void applyStyle(const OmbryLayerStyle& style) override;
    void setClearRegions(const QList<QRectF>& holes, double cornerRadius) override;
    void setClickHandler(std::function<void()> handler) override { onClick_ = std::move(handler); }

    /// The stationary backdrop took the focus (the user clicked it).
    void clicked() {
        if (onClick_) {
            onClick_();
        }
    }
    /// Paints the compatibility picture again when our own windows moved.
    void ownWindowsChanged();
    /// The extension is back on the bus (enabled again): asks again for
    /// what it undid when it left.
    void extensionAppeared();

    OverlayWindowKind kind() const { return kind_; }

private:
    void paintPicture();
    void sendBackdrop();
    double blurSigma() const;

    WaylandConnection& connection_;
    GnomeShellBridge& bridge_;
    const OverlayWindowKind kind_;
    const QRectF frame_;
    const QRect layoutRect_;
    const QString title_;
    const qint64 number_;
    const QString appId_;
    const OwnWindows ownWindows_;

    bool visible_ = false;
    bool closed_ = false;
    std::optional<OmbryLayerStyle> style_;
    QList<QRectF> holes_;
    double cornerRadius_ = 0;
    std::function<void()> onClick_;

    // Stationary.
    WaylandBackdropToplevel toplevel_;
    qint64 below_ = 0;
    std::optional<double> sentSigma_;

    // Compatibility.
    QList<QRect> lastOwn_;
    int pictureIndex_ = 0;
};
