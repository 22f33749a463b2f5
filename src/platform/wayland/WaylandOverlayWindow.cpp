/*
 * Runs one backdrop as a small cycle around its layer surface. show creates the surface without
 * content, the compositor's configure event supplies the size, and paint then draws style, holes
 * and our own windows into a free buffer and commits it. Changes of style, holes or blur come back
 * to paint, which does nothing until surface, size and style are all there, so they may arrive in
 * any order. Hiding, closing or changing the output goes through destroySurface, which returns the
 * cycle to its start while style and holes are kept.
 */
#include "platform/wayland/WaylandOverlayWindow.h"

#include "platform/ProcessClock.h"
#include "platform/desktop/LayerPainter.h"
#include "platform/wayland/BackdropPainter.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandShmBuffer.h"
#include "platform/wayland/WaylandTrace.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <cstdio>
#include <wayland-client.h>

// waiting_ starts out false, so a null output here still lets show create a surface, unlike a null
// given to setOutput later.
WaylandOverlayWindow::WaylandOverlayWindow(WaylandConnection& connection, wl_output* output,
                                           OverlayWindowKind kind, const QRectF& screenFrame,
                                           const QString& title, qint64 number,
                                           OwnWindows ownWindows)
    : connection_(connection), output_(output), kind_(kind), frame_(screenFrame),
      title_(kind == OverlayWindowKind::stationary ? title : QString()), number_(number),
      ownWindows_(std::move(ownWindows)) {}

WaylandOverlayWindow::~WaylandOverlayWindow() {
    destroySurface();
    connection_.flush();
}

void WaylandOverlayWindow::configured(void* data, zwlr_layer_surface_v1* surface, uint32_t serial,
                                      uint32_t width, uint32_t height) {
    auto* self = static_cast<WaylandOverlayWindow*>(data);
    // The acknowledgement has to reach the compositor before the commit that answers this
    // configure, which paint may make right below.
    zwlr_layer_surface_v1_ack_configure(surface, serial);
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    // Buffers painted for the old size are of no use any more. With an unchanged size they are
    // kept and simply painted again.
    if (size != self->size_) {
        self->size_ = size;
        self->buffers_.reset();
    }
    self->paint();
}

void WaylandOverlayWindow::closedByCompositor(void* data, zwlr_layer_surface_v1*) {
    // Its output went away: the surface is gone for good. The window waits
    // for the output it is given next (setOutput) and makes a new one there.
    auto* self = static_cast<WaylandOverlayWindow*>(data);
    self->destroySurface();
    // visible_ and output_ stay as they were. The flag makes setOutput act even when it is given
    // the same output again.
    self->waiting_ = true;
}

void WaylandOverlayWindow::show() {
    if (closed_ || kind_ == OverlayWindowKind::stationary) {
        return;
    }
    // Recorded before the test for waiting_, so that a window shown while it has no output gets
    // its surface as soon as setOutput brings one.
    visible_ = true;
    if (surface_ != nullptr || waiting_) {
        return;
    }
    surface_ = wl_compositor_create_surface(connection_.compositor());
    // No input region: pointer and touch go to whatever lies below.
    wl_region* none = wl_compositor_create_region(connection_.compositor());
    wl_surface_set_input_region(surface_, none);
    wl_region_destroy(none);
    layer_ = zwlr_layer_shell_v1_get_layer_surface(connection_.layerShell(), surface_, output_,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_TOP,
                                                   "ulvenor-ombry-backdrop");
    // Static because libwayland keeps the pointer to the listener rather than a copy. The events
    // get this window as data, so the layer surface must be destroyed before the window is.
    static const zwlr_layer_surface_v1_listener listener{&WaylandOverlayWindow::configured,
                                                         &WaylandOverlayWindow::closedByCompositor};
    zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
    zwlr_layer_surface_v1_set_anchor(
        layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Zero leaves width and height to the compositor, which the protocol allows only because
    // opposite edges are anchored above. The chosen size comes with configured.
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // The first commit carries no buffer; the configure event answers it.
    wl_surface_commit(surface_);
    connection_.flush();
}

void WaylandOverlayWindow::setOutput(wl_output* output) {
    const bool waiting = output == nullptr;
    // Both values count: null after the constructor's null is still a change, from letting the
    // compositor choose to waiting.
    if (output == output_ && waiting == waiting_) {
        return;
    }
    destroySurface();
    output_ = output;
    waiting_ = waiting;
    // A hidden window only remembers the output for its next show. A waiting one passes here too,
    // but show then stops before making a surface.
    if (visible_) {
        show();
    }
    connection_.flush();
}

// The order matters: the blur is let go while its surface still exists, and the layer role is
// destroyed before the wl_surface it belongs to. Calling this with no surface up is fine, as the
// pointers are cleared each time.
void WaylandOverlayWindow::destroySurface() {
    blur_.release(surface_);
    if (layer_ != nullptr) {
        zwlr_layer_surface_v1_destroy(layer_);
        layer_ = nullptr;
    }
    if (surface_ != nullptr) {
        wl_surface_destroy(surface_);
        surface_ = nullptr;
    }
    // A destroyed surface releases nothing: start with fresh buffers.
    buffers_.reset();
    // An empty size holds paint back until the next surface is configured; attaching a buffer
    // before that would be a protocol error.
    size_ = QSize();
}

void WaylandOverlayWindow::paint() {
    if (surface_ == nullptr || size_.isEmpty() || !style_) {
        return;
    }
    WaylandTrace::step("paint");
    WaylandShmBuffer* free = buffers_.free(connection_.shm(), size_);
    // Every buffer is still with the compositor. Nothing is lost by skipping, as style and holes
    // are stored and the next paint draws their latest state.
    if (free == nullptr) {
        WaylandTrace::step("no-buffer");
        return;
    }
    // Holes arrive in window coordinates, y up; the surface's y runs down.
    const double sx = frame_.width() > 0 ? size_.width() / frame_.width() : 1.0;
    // The surface may differ in size from the frame, so each axis gets its own factor; a frame
    // without extent gets 1 instead of a division by zero.
    const double sy = frame_.height() > 0 ? size_.height() / frame_.height() : 1.0;
    QList<QRectF> holes;
    holes.reserve(holes_.size());
    for (const QRectF& h : holes_) {
        // The flip uses the hole's upper edge: in a frame 1080 high, a hole at y 100 with height
        // 200 starts 1080 - 100 - 200 = 780 from the top, or at 390 on a surface 540 high.
        holes.append(QRectF(h.x() * sx, (frame_.height() - h.y() - h.height()) * sy, h.width() * sx,
                            h.height() * sy));
    }
    QList<QRectF> clear;
    if (ownWindows_) {
        // Kept for ownWindowsChanged, which repaints only when the list differs from the one
        // painted here. These rectangles are already in surface coordinates and are not scaled.
        lastOwn_ = ownWindows_();
        for (const QRect& own : std::as_const(lastOwn_)) {
            clear.append(QRectF(own));
        }
    }
    const bool blurred =
        blurBehind_ && connection_.offersBlur() && LayerPainter::glassVisible(*style_);
    BackdropPainter::paint(free->image(), *style_, holes, cornerRadius_ * std::min(sx, sy), clear,
                           blurred ? BackdropPainter::Glass::overCompositorBlur
                                   : BackdropPainter::Glass::flatSheet);
    if (blurred) {
        updateBlur(holes, clear);
    } else {
        // Also reached when only the style changed to one without visible glass, so an earlier
        // blur does not stay behind it.
        blur_.release(surface_);
    }
    wl_surface_attach(surface_, free->buffer(), 0, 0);
    wl_surface_damage(surface_, 0, 0, size_.width(), size_.height());
    wl_surface_commit(surface_);
    // From the commit on the compositor may read this buffer, so it must not be handed out for
    // painting again yet.
    free->setBusy();
    connection_.flush();
    // Static, hence shared by all backdrops: the line is logged once per process.
    static bool firstLogged = false;
    if (!firstLogged) {
        // The compositor shows the backdrop from this commit on: what the
        // start-up figure of the floating backdrop measures.
        firstLogged = true;
        std::fprintf(stderr,
                     "[OMBRY] Backdrop's first frame committed %lld ms after the process started\n",
                     static_cast<long long>(ProcessClock::msSinceStart()));
    }
    traceCommit(holes);
}

void WaylandOverlayWindow::traceCommit(const QList<QRectF>& holes) {
    // When and where each hole was committed.
    if (!WaylandTrace::on()) {
        return;
    }
    QString rects;
    for (const QRectF& h : holes) {
        rects += QStringLiteral(" %1,%2,%3,%4")
                     .arg(qRound(h.x()))
                     .arg(qRound(h.y()))
                     .arg(qRound(h.width()))
                     .arg(qRound(h.height()));
    }
    WaylandTrace::step("commit", rects);
}

void WaylandOverlayWindow::updateBlur(const QList<QRectF>& holes, const QList<QRectF>& clear) {
    // The whole surface but the holes and our own windows (the holes'
    // rounded corners are left to the painted transparency).
    wl_region* region = wl_compositor_create_region(connection_.compositor());
    wl_region_add(region, 0, 0, size_.width(), size_.height());
    for (const QList<QRectF>* list : {&holes, &clear}) {
        for (const QRectF& r : *list) {
            // Rounded outwards so that no blur reaches into a hole: x 10.4 with width 20.2 ends at
            // 30.6 and becomes 10 to 31, width 21.
            const QRect whole = r.toAlignedRect();
            wl_region_subtract(region, whole.x(), whole.y(), whole.width(), whole.height());
        }
    }
    blur_.set(surface_, region);
    wl_region_destroy(region);
}

void WaylandOverlayWindow::orderBelow(qint64, OmbryOrderingMethod) {
    // Not possible on Wayland: see the class comment.
}

void WaylandOverlayWindow::orderFrontRegardless() {
    show();
}

void WaylandOverlayWindow::orderOut() {
    // Cleared so that a later setOutput does not bring the surface back.
    visible_ = false;
    destroySurface();
    connection_.flush();
}

// Final, unlike orderOut: with closed_ set, show, applyStyle and setClearRegions return at once.
void WaylandOverlayWindow::close() {
    orderOut();
    closed_ = true;
}

void WaylandOverlayWindow::applyStyle(const OmbryLayerStyle& style) {
    // An equal style costs no frame. The first style always passes, and if the surface is already
    // configured it brings the first frame.
    if (closed_ || (style_ && *style_ == style)) {
        return;
    }
    style_ = style;
    paint();
}

void WaylandOverlayWindow::setClearRegions(const QList<QRectF>& holes, double cornerRadius) {
    // Compared as given, before scaling, so repeated calls for a window that stands still commit
    // nothing.
    if (closed_ || (holes == holes_ && cornerRadius == cornerRadius_)) {
        return;
    }
    holes_ = holes;
    cornerRadius_ = cornerRadius;
    WaylandTrace::step("holes");
    paint();
}

void WaylandOverlayWindow::setClickHandler(std::function<void()>) {
    // The backdrop never takes clicks here.
}
