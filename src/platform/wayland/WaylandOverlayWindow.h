#pragma once

// A compatibility backdrop on Wayland: a layer surface in the top layer of
// one output, anchored to every edge, covering panels too (exclusive zone
// -1), with an empty input region so that every click reaches the windows
// below. The holes are painted transparent. Shown, the surface exists;
// hidden, it is destroyed (a new one is made when shown again).
//
// A stationary backdrop cannot exist here (no client may stack itself below
// another client's window): such a window stays hidden whatever is asked.
// Main thread only.

#include "platform/OverlayWindow.h"
#include "platform/wayland/WaylandBlurRequest.h"
#include "platform/wayland/WaylandShmBuffer.h"

#include <memory>
#include <optional>

class WaylandConnection;

struct wl_output;
struct wl_surface;
struct zwlr_layer_surface_v1;

class WaylandOverlayWindow : public OverlayWindow {
public:
    /// Our own windows (the panel, the settings) in surface coordinates:
    /// they stay clear of the backdrop, which would otherwise cover them.
    using OwnWindows = std::function<QList<QRect>()>;

    /// output may be null (the compositor chooses one).
    WaylandOverlayWindow(WaylandConnection& connection, wl_output* output, OverlayWindowKind kind,
                         const QRectF& screenFrame, const QString& title, qint64 number,
                         OwnWindows ownWindows = {});
    ~WaylandOverlayWindow() override;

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
    void setClickHandler(std::function<void()> handler) override;

    /// Asks the compositor to blur what lies behind the backdrop (outside
    /// the holes) whenever it offers the request; the glass is then only
    /// the material's wash.
    void setBlurBehind(bool blur) { blurBehind_ = blur; }

    /// Puts the surface on another output (made anew there when shown);
    /// null keeps it down until an output is given (its own has gone, or
    /// has not come yet).
    void setOutput(wl_output* output);

    /// Paints again after the compositor's blur came or went.
    void blurChanged() { paint(); }

    /// Paints again when our own windows moved, opened or closed.
    void ownWindowsChanged() {
        if (ownWindows_ && ownWindows_() != lastOwn_) {
            paint();
        }
    }

private:
    static void configured(void* data, zwlr_layer_surface_v1* surface, uint32_t serial,
                           uint32_t width, uint32_t height);
    static void closedByCompositor(void* data, zwlr_layer_surface_v1* surface);

    void show();
    void destroySurface();
    void paint();
    /// Logs the commit just made (time and holes) when OMBRY_TRACE_COMMITS is set.
    static void traceCommit(const QList<QRectF>& holes);
    void updateBlur(const QList<QRectF>& holes, const QList<QRectF>& clear);

    WaylandConnection& connection_;
    wl_output* output_;
    const OverlayWindowKind kind_;
    const QRectF frame_;
    const QString title_;
    const qint64 number_;
    const OwnWindows ownWindows_;

    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    WaylandBlurRequest blur_{connection_};
    bool blurBehind_ = false;
    QSize size_;
    bool visible_ = false;
    bool closed_ = false;
    /// Shown, but down until it has an output again (setOutput).
    bool waiting_ = false;
    /// Three: the hole follows a moving window at the compositor's frame
    /// rate, and with two every other frame waited for KWin's repaint to
    /// give a buffer back.
    WaylandShmBufferPair buffers_{[this]() { paint(); }, 3};
    std::optional<OmbryLayerStyle> style_;
    QList<QRectF> holes_;
    QList<QRect> lastOwn_;
    double cornerRadius_ = 0;
};
