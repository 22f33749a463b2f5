#pragma once

// A stationary backdrop as an ordinary toplevel on our own Wayland
// connection (not a toolkit window): one shared-memory surface of a fixed
// size, with an app id and a title by which the desktop's side of the
// backend (a shell extension, a KWin script and rule) knows it and keeps it
// directly below the locked window. It paints the material's wash, the
// mist, the tint and the grain; the blur behind comes from the desktop.
// Shown, the toplevel exists; hidden, it is destroyed (a new one is made
// when shown again). Main thread.

#include "platform/OmbryLayerStyle.h"
#include "platform/wayland/WaylandBlurRequest.h"
#include "platform/wayland/WaylandShmBuffer.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class WaylandConnection;
struct wl_array;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;

class WaylandBackdropToplevel {
public:
    /// Where the blur behind the surface comes from.
    enum class Blur {
        /// The desktop blurs behind it on its own (a shell extension).
        byDesktop,
        /// Asked of the compositor (KDE's blur request) for the whole
        /// surface while it offers the request; else the glass is a flat
        /// sheet of the material.
        requested,
    };

    WaylandBackdropToplevel(WaylandConnection& connection, QString appId, QString title, QSize size,
                            Blur blur);
    ~WaylandBackdropToplevel();
    WaylandBackdropToplevel(const WaylandBackdropToplevel&) = delete;
    WaylandBackdropToplevel& operator=(const WaylandBackdropToplevel&) = delete;

    /// Pointer presses on the surface (left or right button) run handler,
    /// whenever the seat has a pointer. Without a handler no pointer is
    /// asked for.
    void setClickHandler(std::function<void()> handler);

    void show();
    void hide();
    bool isShown() const { return surface_ != nullptr; }

    /// Paints again when the style changed.
    void setStyle(const OmbryLayerStyle& style);
    /// Paints again (the compositor's blur came or went).
    void repaint() { paint(); }

    /// Whether the compositor blurs behind the surface (or will, with the
    /// next frame): the request was made and the compositor offers it.
    bool compositorBlurs() const;

private:
    static void surfaceConfigured(void* data, xdg_surface* surface, uint32_t serial);
    static void toplevelConfigured(void* data, xdg_toplevel* toplevel, int32_t width,
                                   int32_t height, wl_array* states);
    static void toplevelClosed(void* data, xdg_toplevel* toplevel);
    void paint();

    WaylandConnection& connection_;
    const QString appId_;
    const QString title_;
    const QSize size_;
    const Blur blur_;
    std::function<void()> onClick_;
    std::optional<OmbryLayerStyle> style_;

    wl_surface* surface_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    bool configured_ = false;
    WaylandShmBufferPair buffers_{[this]() { paint(); }};
    WaylandBlurRequest blurRequest_{connection_};
};
