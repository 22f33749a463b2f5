/*
 * Keeps one fixed-size toplevel alive between show() and hide() and redraws it on demand. show()
 * builds the surface and its xdg roles and commits without pixels; the configure event that
 * answers opens the way for paint(). A configure, a changed style, the buffer callback and
 * repaint() all lead to paint(), which returns early until surface, configure and style are
 * present. hide() undoes everything, so the next show() starts from nothing.
 */
#include "platform/wayland/WaylandBackdropToplevel.h"

#include "platform/desktop/LayerPainter.h"
#include "platform/wayland/BackdropPainter.h"
#include "platform/wayland/WaylandConnection.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

WaylandBackdropToplevel::WaylandBackdropToplevel(WaylandConnection& connection, QString appId,
                                                 QString title, QSize size, Blur blur)
    : connection_(connection), appId_(std::move(appId)), title_(std::move(title)), size_(size),
      blur_(blur) {}

// hide() calls into connection_, so the connection has to outlive the backdrop.
WaylandBackdropToplevel::~WaylandBackdropToplevel() {
    hide();
}

// The acknowledgement goes out before paint() commits, since a commit applies the configure
// acknowledged before it.
void WaylandBackdropToplevel::surfaceConfigured(void* data, xdg_surface* surface, uint32_t serial) {
    auto* self = static_cast<WaylandBackdropToplevel*>(data);
    xdg_surface_ack_configure(surface, serial);
    self->configured_ = true;
    self->paint();
}

void WaylandBackdropToplevel::toplevelConfigured(void*, xdg_toplevel*, int32_t, int32_t,
                                                 wl_array*) {
    // The size is ours: the screen's.
}

void WaylandBackdropToplevel::toplevelClosed(void*, xdg_toplevel*) {
    // Desktops ask every window to close when the session ends; the
    // backdrop goes with the application, not before.
}

// The handler is kept in onClick_ as well, so one set while hidden is registered by the next
// show().
void WaylandBackdropToplevel::setClickHandler(std::function<void()> handler) {
    onClick_ = std::move(handler);
    if (surface_ != nullptr && onClick_) {
        connection_.setClickHandler(surface_, onClick_);
    }
}

void WaylandBackdropToplevel::show() {
    if (surface_ != nullptr || connection_.wmBase() == nullptr) {
        return;
    }
    surface_ = wl_compositor_create_surface(connection_.compositor());
    xdgSurface_ = xdg_wm_base_get_xdg_surface(connection_.wmBase(), surface_);
    // Static, because libwayland keeps the pointer to the listener and does not copy it.
    static const xdg_surface_listener surfaceListener{&WaylandBackdropToplevel::surfaceConfigured};
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    static const xdg_toplevel_listener toplevelListener{
        &WaylandBackdropToplevel::toplevelConfigured, &WaylandBackdropToplevel::toplevelClosed,
        [](void*, xdg_toplevel*, int32_t, int32_t) {}, [](void*, xdg_toplevel*, wl_array*) {}};
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_app_id(toplevel_, appId_.toUtf8().constData());
    xdg_toplevel_set_title(toplevel_, title_.toUtf8().constData());
    if (onClick_) {
        connection_.setClickHandler(surface_, onClick_);
    }
    // The first commit carries no buffer; the configure event answers it.
    wl_surface_commit(surface_);
    connection_.flush();
}

void WaylandBackdropToplevel::hide() {
    if (surface_ == nullptr) {
        return;
    }
    // Handler and blur go while the surface still exists. Then the roles go from the inside out,
    // as xdg-shell demands: toplevel, xdg_surface, wl_surface.
    connection_.setClickHandler(surface_, {});
    blurRequest_.release(surface_);
    xdg_toplevel_destroy(toplevel_);
    toplevel_ = nullptr;
    xdg_surface_destroy(xdgSurface_);
    xdgSurface_ = nullptr;
    wl_surface_destroy(surface_);
    surface_ = nullptr;
    // A destroyed surface releases nothing: start with fresh buffers.
    buffers_.reset();
    // The next surface has to wait for its own configure; attaching a buffer before it is a
    // protocol error.
    configured_ = false;
    connection_.flush();
}

void WaylandBackdropToplevel::setStyle(const OmbryLayerStyle& style) {
    if (style_ && *style_ == style) {
        return;
    }
    style_ = style;
    paint();
}

bool WaylandBackdropToplevel::compositorBlurs() const {
    return blur_ == Blur::byDesktop || connection_.offersBlur();
}

void WaylandBackdropToplevel::paint() {
    if (surface_ == nullptr || !configured_ || !style_ || size_.isEmpty()) {
        return;
    }
    // With no buffer free this frame is dropped; the callback given to buffers_ calls paint()
    // again, which then draws the latest style_.
    WaylandShmBuffer* free = buffers_.free(connection_.shm(), size_);
    if (free == nullptr) {
        return;
    }
    bool overBlur = blur_ == Blur::byDesktop;
    // Blur is set or released before the commit below, so it changes together with the pixels. If
    // no glass shows or the compositor offers no blur, overBlur stays false and the flat sheet is
    // painted.
    if (blur_ == Blur::requested) {
        // The whole surface: the locked window lies above it anyway.
        overBlur = LayerPainter::glassVisible(*style_) && blurRequest_.set(surface_, nullptr);
        if (!overBlur) {
            blurRequest_.release(surface_);
        }
    }
    BackdropPainter::paint(free->image(), *style_, {}, 0, {},
                           overBlur ? BackdropPainter::Glass::overCompositorBlur
                                    : BackdropPainter::Glass::flatSheet);
    wl_surface_attach(surface_, free->buffer(), 0, 0);
    wl_surface_damage(surface_, 0, 0, size_.width(), size_.height());
    wl_surface_commit(surface_);
    free->setBusy();
    connection_.flush();
}
