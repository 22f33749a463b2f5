#pragma once

// One backdrop window as a plain X11 window, painted from a QImage kept as
// the window's background pixmap (the server repaints exposures itself).
//
// Stationary: a managed window of type NORMAL without decorations
// (_MOTIF_WM_HINTS), skip-taskbar, skip-pager, sticky (set again before every
// map), never focused (WM_HINTS input false), ordered with _NET_RESTACK_WINDOW
// or the other requests of OmbryOrderingMethod; clicks go to the handler,
// scrolling is swallowed.
// Compatibility: an override-redirect window kept at the floating level by
// X11OverlayWindows, input-transparent (empty input shape); holes are painted
// transparent with a compositor, cut into the bounding shape without one.
// Both are 32-bit ARGB when a compositing manager runs.

#include "platform/OverlayWindow.h"

#include <xcb/xcb.h>

#include <optional>

class X11Connection;
class X11Coordinates;

class X11OverlayWindow final : public OverlayWindow {
public:
    X11OverlayWindow(X11Connection& connection, const X11Coordinates& coordinates,
                     OverlayWindowKind kind, const QRectF& screenFrame, const QString& title,
                     bool composited);
    ~X11OverlayWindow() override;

    qint64 windowNumber() const override { return window_; }
    QString title() const override { return title_; }
    QRectF frame() const override { return frame_; }
    bool isVisible() const override { return mapped_; }
    void orderBelow(qint64 windowNumber, OmbryOrderingMethod method) override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void close() override;
    void applyStyle(const OmbryLayerStyle& style) override;
    void setClearRegions(const QList<QRectF>& holes, double cornerRadius) override;
    void setClickHandler(std::function<void()> handler) override;

    OverlayWindowKind kind() const { return kind_; }
    bool isComposited() const { return composited_; }

private:
    void create(const QRect& rootRect);
    void setProperties();
    void repaint();
    void updateBoundingShape();
    void handleEvent(const xcb_generic_event_t* event);
    /// The window manager's state of a managed window: skip-taskbar,
    /// skip-pager, sticky, every desktop.
    void setManagedState();
    void sendRestack(xcb_window_t window, xcb_window_t sibling, uint32_t detail);
    void sendActivate(xcb_window_t window);
    void sendConfigureBelow(xcb_window_t sibling);
    void map();

    X11Connection& connection_;
    OverlayWindowKind kind_;
    QString title_;
    QRectF frame_;
    QSize size_;
    bool composited_;
    uint8_t depth_ = 0;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_pixmap_t pixmap_ = XCB_PIXMAP_NONE;
    xcb_gcontext_t gc_ = XCB_NONE;
    xcb_colormap_t colormap_ = XCB_NONE;
    bool mapped_ = false;
    bool closed_ = false;
    int handlerKey_ = 0;
    std::optional<OmbryLayerStyle> style_;
    QList<QRectF> holes_;
    double cornerRadius_ = 0;
    std::function<void()> clickHandler_;
};
