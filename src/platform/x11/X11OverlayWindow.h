#pragma once

// One backdrop window as a plain X11 window, painted on the server into a
// pixmap kept as the window's background (the server repaints exposures
// itself). While its glass needs what lies behind, it watches the windows
// below it and repaints as they change: once a frame for a small change, up
// to ten times a second for a large one. Without a compositor it maps only
// once the glass is made of the windows behind it, including what the
// windows in front of it covered (their owners repaint that first), so the
// screen goes from the sharp desktop straight to the finished glass.
//
// Stationary: a managed window of type NORMAL without decorations
// (_MOTIF_WM_HINTS), skip-taskbar, skip-pager, sticky (set again before every
// map), never focused (WM_HINTS input false), ordered with _NET_RESTACK_WINDOW
// or the other requests of OmbryOrderingMethod; clicks go to the handler,
// scrolling is swallowed.
// Compatibility: an override-redirect window kept at the floating level by
// X11OverlayWindows, input-transparent (empty input shape); holes are cut
// into the bounding shape, so moving one sends a few rectangles, never pixels.
// Both are 32-bit ARGB when a compositing manager runs.

#include "platform/OmbryCoalescedTask.h"
#include "platform/OmbryGlassSource.h"
#include "platform/OverlayWindow.h"
#include "platform/x11/X11BehindWindows.h"

#include <xcb/xcb.h>

#include <QRegion>

#include <functional>
#include <memory>
#include <optional>

class SchedulerPort;
class X11Connection;
class X11Coordinates;
class X11GlassRenderer;
class X11RenderFormats;
class X11WindowManagerPresence;

/// What every backdrop window paints its glass with, and whether a window
/// manager runs; shared with the factory, so a window may outlive it.
struct X11GlassContext {
    std::shared_ptr<const X11RenderFormats> formats;
    std::shared_ptr<X11BehindWindows> behind;
    SchedulerPort& scheduler;
    OmbryGlassSource source;
    std::shared_ptr<X11WindowManagerPresence> windowManager;
};

class X11OverlayWindow final : public OverlayWindow, private X11BehindWindows::Watcher {
public:
    X11OverlayWindow(X11Connection& connection, const X11Coordinates& coordinates,
                     OverlayWindowKind kind, const QRectF& screenFrame, const QString& title,
                     bool composited, const X11GlassContext& glass);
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
    void setHoleCornerRadii(const QList<double>& radii) override { holeRadii_ = radii; }
    void setClickHandler(std::function<void()> handler) override;

    OverlayWindowKind kind() const { return kind_; }
    bool isComposited() const { return composited_; }
    /// Shown, but not mapped yet: waiting for the windows behind.
    bool waitingToMap() const { return mapped_ && !onScreen_; }

    /// Where this window's glass comes from.
    OmbryGlassSource glassSource() const { return glass_.source; }

private:
    xcb_window_t watchedWindow() const override { return window_; }
    QRect watchedArea() const override { return rootRect_; }
    /// Before it shows, the window it goes below; once shown, the
    /// stacking order says what lies behind (a window the lock moves to
    /// stays in the glass until the window manager raises it).
    xcb_window_t frontWindow() const override {
        return onScreen_ ? xcb_window_t(XCB_WINDOW_NONE) : anchor_;
    }
    void behindChanged(const QRect& rootArea) override;
    void behindReady() override;
    /// Watches what lies behind exactly while the window shows and its
    /// glass needs it.
    void updateWatching();
    void create(const QRect& rootRect);
    void setProperties();
    /// Paints what dirty_ says; repaintAll() paints everything now.
    void repaint();
    void repaintAll();
    /// Whether the server has taken the last repaint (never waits).
    bool lastFrameTaken();
    /// Puts what lies behind into the glass's target within clip (window
    /// coordinates).
    void composeBehind(xcb_render_picture_t target, const QRect& clip);
    /// Shows the window and sends placement_, unless its glass waits for
    /// what the windows in front covered.
    void place();
    /// Waits (waitingSince_ is set) until the windows behind are known
    /// (the first glass would lack them) and, without a compositor, has the
    /// server keep them and waits, when windows stand in front of the
    /// backdrop, until what they covered has been repainted by its owners.
    void waitForCoveredParts();
    void checkCoveredParts();
    void stopWaiting();
    void updateBoundingShape();
    /// The holes in window coordinates.
    QList<QRect> holeRects() const;
    /// The corner radius of hole `index`: its own where given, else the one
    /// radius of setClearRegions.
    double holeRadius(qsizetype index) const;
    /// Paints area again from the glass's last picture of what lies behind.
    void repaintArea(const QRect& area);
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
    /// Where the window is on the root window: the part of fullRect_ on it.
    QRect rootRect_;
    /// The screen's frame in root coordinates, as the holes are given.
    QRect fullRect_;
    bool composited_;
    X11GlassContext glass_;
    std::unique_ptr<X11GlassRenderer> renderer_;
    OmbryCoalescedTask repaintTask_;
    bool watching_ = false;
    /// What the next repaint must cover (window coordinates); null: all.
    QRect dirty_;
    uint8_t depth_ = 0;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_colormap_t colormap_ = XCB_NONE;
    bool mapped_ = false;
    /// The map request was sent (mapped_ alone: shown, but waiting for the
    /// windows behind before it maps).
    bool onScreen_ = false;
    /// A request sent after the last repaint, whose reply says the server
    /// has taken that repaint; the next waits for it.
    std::optional<unsigned int> frameFence_;
    /// The requests that put the window in its place, sent when it shows.
    std::function<void()> placement_;
    /// While it waits to show: since when, what the windows in front of it
    /// cover (root coordinates), when that last changed, and the next look.
    OmbryTime waitingSince_ = kOmbryDistantPast;
    QRegion covered_;
    OmbryTime lastCoveredChange_ = kOmbryDistantPast;
    OmbryTaskId waitTask_ = 0;
    /// Waiting for the stack of windows behind (X11BehindWindows::ready()).
    bool waitingForStack_ = false;
    /// While the glass is painted for a lock that moves: the window it
    /// leaves, painted as if behind already.
    xcb_window_t leaving_ = XCB_WINDOW_NONE;
    /// The window this one was last ordered below (none: on top).
    xcb_window_t anchor_ = XCB_WINDOW_NONE;
    bool closed_ = false;
    int handlerKey_ = 0;
    std::optional<OmbryLayerStyle> style_;
    QList<QRectF> holes_;
    double cornerRadius_ = 0;
    /// Each hole's own radius, where given (setHoleCornerRadii).
    QList<double> holeRadii_;
    std::function<void()> clickHandler_;
};
