#pragma once

// Our own connection to the Wayland compositor, beside the toolkit's: the
// globals the backdrop needs (compositor, shared memory, layer shell, the
// outputs by name), read on the Qt event loop without blocking; on request,
// the pointer's clicks on our own surfaces. Main thread.

#include "platform/wayland/WaylandOutputMatch.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wl_cursor_theme;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct org_kde_kwin_blur_manager;
class QSocketNotifier;

class WaylandConnection {
public:
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    /// Connects to $WAYLAND_DISPLAY and reads the globals (two round trips,
    /// at start-up). Nothing, with the reason in error, when there is no
    /// compositor or it lacks the layer shell (unless needLayerShell is
    /// false: a desktop whose backdrops are ordinary toplevels).
    static std::unique_ptr<WaylandConnection> open(QString* error, bool needLayerShell = true);

    wl_display* display() const { return display_; }
    wl_compositor* compositor() const { return compositor_; }
    wl_shm* shm() const { return shm_; }
    zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
    /// The KDE blur request, while the compositor offers it (KWin: while
    /// its blur effect is loaded); null otherwise.
    org_kde_kwin_blur_manager* blurManager() const { return blurManager_; }
    bool offersBlur() const { return blurManager_ != nullptr; }
    /// Runs after the blur request came or went once events flow (KWin's
    /// blur effect loaded or unloaded while we run).
    void setBlurChangedHandler(std::function<void()> handler) {
        onBlurChanged_ = std::move(handler);
    }
    /// The toplevel shell; null when the compositor offers none.
    xdg_wm_base* wmBase() const { return wmBase_; }

    /// Runs onClick when a pointer button is pressed on surface, while the
    /// seat has a pointer (none is asked for before the first call: some
    /// compositors break clients asking for one the seat lacks). A null
    /// onClick forgets the surface; a surface must be forgotten before it is
    /// destroyed.
    void setClickHandler(wl_surface* surface, std::function<void()> onClick);
    /// Whether the seat has a pointer now (known after a round trip).
    bool seatHasPointer() const { return seatHasPointer_; }

    /// Waits for the compositor to answer everything sent so far (globals
    /// that appeared meanwhile are read). Start-up only.
    bool roundtrip();

    /// Every output bound now, with its global's name as id.
    QList<WaylandOutputFacts> outputFacts() const;
    /// The output whose global is id; null when it is gone (or id is 0).
    wl_output* outputById(quint32 id) const;

    /// Runs after an output appeared, changed or went away, once the
    /// events started (a hot-plugged monitor, say).
    void setOutputsChanged(std::function<void()> handler) { outputsChanged_ = std::move(handler); }

    /// Dispatches events as they arrive; onLost runs once when the
    /// connection breaks (the compositor went away).
    void startEvents(std::function<void()> onLost);

    /// Sends what is queued. A full socket is retried on the next event.
    void flush();

    /// Whether the connection has failed.
    bool hasError() const;

    struct Output {
        WaylandConnection* connection = nullptr;
        wl_output* output = nullptr;
        quint32 globalName = 0;
        QString name;
        QPoint position;
        QSize mode;
        qint32 scale = 1;
        /// Turned a quarter (the mode's width and height swap).
        bool sideways = false;

        /// The logical rectangle; empty until geometry and mode arrived.
        QRect rect() const;
    };

    /// From an output's listener: its facts are complete, or it went away.
    void outputChanged();

private:
    WaylandConnection() = default;
    void dispatch();

    static void registryGlobal(void* data, wl_registry* registry, uint32_t name,
                               const char* interface, uint32_t version);
    static void registryGlobalRemove(void* data, wl_registry* registry, uint32_t name);
    static void seatCapabilities(void* data, wl_seat* seat, uint32_t capabilities);
    void updatePointer();
    void pointerEntered(wl_surface* surface, uint32_t serial);
    void pointerPressed(uint32_t button, uint32_t state);
    friend struct WaylandPointerEvents;

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    org_kde_kwin_blur_manager* blurManager_ = nullptr;
    quint32 blurName_ = 0;
    xdg_wm_base* wmBase_ = nullptr;
    wl_seat* seat_ = nullptr;
    bool seatHasPointer_ = false;
    bool wantPointer_ = false;
    wl_pointer* pointer_ = nullptr;
    wl_surface* pointerOn_ = nullptr;
    QHash<wl_surface*, std::function<void()>> clickHandlers_;
    wl_cursor_theme* cursorTheme_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onLost_;
    std::function<void()> onBlurChanged_;
    std::function<void()> outputsChanged_;
    bool lost_ = false;
};
