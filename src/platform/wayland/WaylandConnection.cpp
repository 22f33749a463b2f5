/*
 * Opens a private Wayland connection, binds the globals it knows and turns their events into a few
 * callbacks. open() runs two round trips, after which the globals and their first events are in;
 * startEvents() then hands the socket to a Qt notifier, and dispatch() reads whenever it is
 * readable. The existence of notifier_ doubles as the sign that events flow: output changes are
 * not announced before it. Pointer events pass through WaylandPointerEvents to the click handler
 * of the surface under the pointer. Once a dispatch fails, lost_ stays set and nothing more is
 * sent or read.
 */
#include "platform/wayland/WaylandConnection.h"

#include "platform/wayland/WaylandOutputMatch.h"

#include "kde-blur-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

namespace {

void outputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                    const char*, const char*, int32_t transform) {
    auto* o = static_cast<WaylandConnection::Output*>(data);
    o->position = QPoint(x, y);
    // The odd transform values are the quarter turns: 1 and 3 plain, 5 and 7 flipped. So 5 & 1
    // gives 1 (sideways), while 6 & 1 gives 0 (upright).
    o->sideways = (transform & 1) != 0; // 90 and 270, flipped or not
}
// An output may list several modes; only the one flagged current counts. Its size is in physical
// pixels, before rotation and scale, which rect() applies.
void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        static_cast<WaylandConnection::Output*>(data)->mode = QSize(width, height);
    }
}
// Geometry, mode, scale and name arrive as separate events, and done closes the batch. Announcing
// only here keeps observers from seeing a new position with an old mode.
void outputDone(void* data, wl_output*) {
    static_cast<WaylandConnection::Output*>(data)->connection->outputChanged();
}
void outputScale(void* data, wl_output*, int32_t factor) {
    // At least 1, because rect() divides by it.
    static_cast<WaylandConnection::Output*>(data)->scale = std::max(1, factor);
}
void outputName(void* data, wl_output*, const char* name) {
    static_cast<WaylandConnection::Output*>(data)->name = QString::fromUtf8(name);
}
void outputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener{outputGeometry, outputMode, outputDone,
                                         outputScale,    outputName, outputDescription};

// The compositor pings to see whether the client is alive; without the pong it may treat our
// windows as hanging.
void wmBasePing(void*, xdg_wm_base* base, uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener kWmBaseListener{wmBasePing};

void seatName(void*, wl_seat*, const char*) {}

} // namespace

/// The pointer's events: which of our surfaces it is on, and its buttons.
struct WaylandPointerEvents {
    static void enter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t,
                      wl_fixed_t) {
        static_cast<WaylandConnection*>(data)->pointerEntered(surface, serial);
    }
    // With pointerOn_ null, a later press finds no handler.
    static void leave(void* data, wl_pointer*, uint32_t, wl_surface*) {
        static_cast<WaylandConnection*>(data)->pointerOn_ = nullptr;
    }
    static void button(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button,
                       uint32_t state) {
        static_cast<WaylandConnection*>(data)->pointerPressed(button, state);
    }
    static const wl_pointer_listener& listener() {
        // Filled field by field: later protocol versions add events, which a
        // seat bound at version 5 never sends.
        static const wl_pointer_listener l = [] {
            // Value-initialised, so events not named here stay null. Those a version 5 seat can
            // send need a function even if it does nothing: libwayland aborts the process when an
            // event meets a null entry.
            wl_pointer_listener events{};
            events.enter = &enter;
            events.leave = &leave;
            events.motion = [](void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {};
            events.button = &button;
            events.axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {};
            events.frame = [](void*, wl_pointer*) {};
            events.axis_source = [](void*, wl_pointer*, uint32_t) {};
            events.axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {};
            events.axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {};
            return events;
        }();
        return l;
    }
};

// Also runs for a connection that open() gave up halfway, hence the null checks. The notifier goes
// first so that no event is dispatched during the teardown, and the objects go before the display
// that carries them.
WaylandConnection::~WaylandConnection() {
    notifier_.reset();
    clickHandlers_.clear();
    wantPointer_ = false;
    updatePointer();
    if (seat_ != nullptr) {
        // The release request exists only from a certain protocol version on. An older object is
        // merely destroyed on our side, as sending a request it does not know would be a protocol
        // error.
        if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION) {
            wl_seat_release(seat_);
        } else {
            wl_seat_destroy(seat_);
        }
    }
    for (const auto& o : outputs_) {
        if (wl_output_get_version(o->output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
            wl_output_release(o->output);
        } else {
            wl_output_destroy(o->output);
        }
    }
    if (blurManager_ != nullptr) {
        org_kde_kwin_blur_manager_destroy(blurManager_);
    }
    if (layerShell_ != nullptr) {
        if (zwlr_layer_shell_v1_get_version(layerShell_) >=
            ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION) {
            zwlr_layer_shell_v1_destroy(layerShell_);
        } else {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
        }
    }
    if (wmBase_ != nullptr) {
        xdg_wm_base_destroy(wmBase_);
    }
    if (shm_ != nullptr) {
        wl_shm_destroy(shm_);
    }
    if (compositor_ != nullptr) {
        wl_compositor_destroy(compositor_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    if (display_ != nullptr) {
        // The destroy and release requests above are only queued; disconnecting does not send
        // them.
        wl_display_flush(display_);
        wl_display_disconnect(display_);
    }
}

void WaylandConnection::registryGlobal(void* data, wl_registry* registry, uint32_t name,
                                       const char* interface, uint32_t version) {
    auto* self = static_cast<WaylandConnection*>(data);
    // Binds at the lower of what the compositor offers and what this code handles: a seat offered
    // at 9 is bound at 5, an output offered at 3 at 3. Asking for more than is offered is a
    // protocol error.
    const auto bind = [&](const wl_interface* kind, uint32_t highest) {
        return wl_registry_bind(registry, name, kind, std::min(version, highest));
    };
    // The null checks make the first global of each kind win, so a second seat is ignored. Outputs
    // are the exception: each gets its own entry.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && self->compositor_ == nullptr) {
        self->compositor_ = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && self->shm_ == nullptr) {
        self->shm_ = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0 &&
               self->layerShell_ == nullptr) {
        self->layerShell_ =
            static_cast<zwlr_layer_shell_v1*>(bind(&zwlr_layer_shell_v1_interface, 4));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 &&
               self->wmBase_ == nullptr) {
        self->wmBase_ = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 2));
        xdg_wm_base_add_listener(self->wmBase_, &kWmBaseListener, self);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && self->seat_ == nullptr) {
        self->seat_ = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
        static const wl_seat_listener seatListener{&WaylandConnection::seatCapabilities, &seatName};
        wl_seat_add_listener(self->seat_, &seatListener, self);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<Output>();
        output->connection = self;
        output->globalName = name;
        output->output = static_cast<wl_output*>(bind(&wl_output_interface, 4));
        // The listener keeps the raw Output pointer. It stays valid when outputs_ grows because
        // the vector moves only the unique_ptr, not the Output.
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        self->outputs_.push_back(std::move(output));
    } else if (std::strcmp(interface, org_kde_kwin_blur_manager_interface.name) == 0 &&
               self->blurManager_ == nullptr) {
        self->blurManager_ =
            static_cast<org_kde_kwin_blur_manager*>(bind(&org_kde_kwin_blur_manager_interface, 1));
        // A removal event carries nothing but this number, so it is kept to recognise the
        // manager's.
        self->blurName_ = name;
        // During the round trips in open() there is no notifier yet, so a manager found at
        // start-up is not announced; callers ask offersBlur().
        if (self->notifier_ && self->onBlurChanged_) {
            self->onBlurChanged_();
        }
    }
}

// Only the blur manager and the outputs are followed when they go; the removal of other globals is
// ignored.
void WaylandConnection::registryGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto* self = static_cast<WaylandConnection*>(data);
    if (self->blurManager_ != nullptr && name == self->blurName_) {
        // The blur effect was unloaded; blur objects made from it are inert.
        org_kde_kwin_blur_manager_destroy(self->blurManager_);
        // Cleared before the handler runs, so that offersBlur() already answers false inside it.
        self->blurManager_ = nullptr;
        if (self->onBlurChanged_) {
            self->onBlurChanged_();
        }
        return;
    }
    auto& outputs = self->outputs_;
    for (auto it = outputs.begin(); it != outputs.end(); ++it) {
        if ((*it)->globalName == name) {
            wl_output_destroy((*it)->output);
            // Erased before the announcement, so outputFacts() no longer lists it. A wl_output
            // obtained earlier from outputById() is invalid from here on. The erase also
            // invalidates the iterator, hence the return.
            outputs.erase(it);
            self->outputChanged();
            return;
        }
    }
}

// Each failure returns through fail(), and c then cleans up whatever had been made by that point.
std::unique_ptr<WaylandConnection> WaylandConnection::open(QString* error, bool needLayerShell) {
    auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    };
    std::unique_ptr<WaylandConnection> c(new WaylandConnection());
    c->display_ = wl_display_connect(nullptr);
    if (c->display_ == nullptr) {
        return fail(QStringLiteral("Cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1).")
                        .arg(qEnvironmentVariable("WAYLAND_DISPLAY")));
    }
    static const wl_registry_listener listener{&WaylandConnection::registryGlobal,
                                               &WaylandConnection::registryGlobalRemove};
    c->registry_ = wl_display_get_registry(c->display_);
    wl_registry_add_listener(c->registry_, &listener, c.get());
    // The globals, then the outputs' names.
    if (wl_display_roundtrip(c->display_) < 0 || wl_display_roundtrip(c->display_) < 0) {
        return fail(QStringLiteral("The Wayland compositor did not answer."));
    }
    if (c->compositor_ == nullptr || c->shm_ == nullptr) {
        return fail(QStringLiteral("The Wayland compositor offers no surfaces or shared memory."));
    }
    if (c->layerShell_ == nullptr && needLayerShell) {
        return fail(QStringLiteral(
            "The Wayland compositor offers no layer shell (zwlr_layer_shell_v1), so the backdrop "
            "cannot float above windows."));
    }
    return c;
}

// Example: a mode of 3840x2160, sideways, at scale 2 becomes 2160x3840 and then 1080x1920, placed
// at position.
QRect WaylandConnection::Output::rect() const {
    if (mode.isEmpty()) {
        return {};
    }
    const QSize size = sideways ? mode.transposed() : mode;
    return QRect(position, size / scale);
}

QList<WaylandOutputFacts> WaylandConnection::outputFacts() const {
    QList<WaylandOutputFacts> facts;
    for (const auto& o : outputs_) {
        facts.append({o->name, o->rect(), o->globalName});
    }
    return facts;
}

wl_output* WaylandConnection::outputById(quint32 id) const {
    for (const auto& o : outputs_) {
        if (id != 0 && o->globalName == id) {
            return o->output;
        }
    }
    return nullptr;
}

// Silent until startEvents() has made the notifier; the outputs read in open() are fetched through
// outputFacts() instead.
void WaylandConnection::outputChanged() {
    if (notifier_ && outputsChanged_) {
        outputsChanged_();
    }
}

// Comes again whenever a device is plugged in or pulled, so the pointer is made or dropped at run
// time.
void WaylandConnection::seatCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    auto* self = static_cast<WaylandConnection*>(data);
    self->seatHasPointer_ = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    self->updatePointer();
}

void WaylandConnection::setClickHandler(wl_surface* surface, std::function<void()> onClick) {
    if (onClick) {
        clickHandlers_.insert(surface, std::move(onClick));
        // Stays set when handlers are removed later, so the pointer is kept until the seat loses
        // it or the connection closes.
        wantPointer_ = true;
        updatePointer();
    } else {
        clickHandlers_.remove(surface);
        // The surface is about to be destroyed, and its leave event may come late or not at all;
        // pointerOn_ must not keep the old address.
        if (pointerOn_ == surface) {
            pointerOn_ = nullptr;
        }
    }
}

// Brings pointer_ in line with what is wanted and what the seat has. It may be called at any time
// and does nothing when both already agree.
void WaylandConnection::updatePointer() {
    const bool want = wantPointer_ && seatHasPointer_ && seat_ != nullptr;
    if (want && pointer_ == nullptr) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &WaylandPointerEvents::listener(), this);
    } else if (!want && pointer_ != nullptr) {
        if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION) {
            wl_pointer_release(pointer_);
        } else {
            wl_pointer_destroy(pointer_);
        }
        pointer_ = nullptr;
        pointerOn_ = nullptr;
    }
    // The cursor is of use only with a pointer; the next pointerEntered() loads the theme afresh.
    if (pointer_ == nullptr && cursorTheme_ != nullptr) {
        wl_surface_destroy(cursorSurface_);
        cursorSurface_ = nullptr;
        wl_cursor_theme_destroy(cursorTheme_);
        cursorTheme_ = nullptr;
    }
}

// The protocol leaves the cursor image undefined on entering a surface, so it is set each time,
// with the serial of that very enter event.
void WaylandConnection::pointerEntered(wl_surface* surface, uint32_t serial) {
    pointerOn_ = surface;
    // The arrow of the user's cursor theme, as over any window.
    if (cursorTheme_ == nullptr) {
        const QByteArray theme = qgetenv("XCURSOR_THEME");
        bool sized = false;
        const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &sized);
        // A null theme name means the default theme. The size falls back to 24 when XCURSOR_SIZE
        // is unset, not a number or not positive.
        cursorTheme_ = wl_cursor_theme_load(theme.isEmpty() ? nullptr : theme.constData(),
                                            sized && size > 0 ? size : 24, shm_);
    }
    wl_cursor* cursor = nullptr;
    if (cursorTheme_ != nullptr) {
        cursor = wl_cursor_theme_get_cursor(cursorTheme_, "default");
        if (cursor == nullptr) {
            cursor = wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr");
        }
    }
    if (cursor == nullptr || cursor->image_count == 0) {
        return; // the compositor's own
    }
    wl_cursor_image* image = cursor->images[0];
    // Filled once with the cursor's first image and reused on later enters, so an animated cursor
    // stands still.
    if (cursorSurface_ == nullptr) {
        cursorSurface_ = wl_compositor_create_surface(compositor_);
        wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(image), 0, 0);
        wl_surface_damage(cursorSurface_, 0, 0, static_cast<int32_t>(image->width),
                          static_cast<int32_t>(image->height));
        wl_surface_commit(cursorSurface_);
    }
    wl_pointer_set_cursor(pointer_, serial, cursorSurface_, static_cast<int32_t>(image->hotspot_x),
                          static_cast<int32_t>(image->hotspot_y));
}

// Acts on the press, not the release, and only for the left and right buttons. Off our surfaces
// pointerOn_ is null, the lookup yields an empty function and nothing runs.
void WaylandConnection::pointerPressed(uint32_t button, uint32_t state) {
    if (state != WL_POINTER_BUTTON_STATE_PRESSED || (button != BTN_LEFT && button != BTN_RIGHT)) {
        return;
    }
    // Copied: the handler may forget or destroy the surface.
    const std::function<void()> onClick = clickHandlers_.value(pointerOn_);
    if (onClick) {
        onClick();
    }
}

bool WaylandConnection::roundtrip() {
    return !lost_ && wl_display_roundtrip(display_) >= 0;
}

// To be called after the handlers are set and the start-up round trips are done. From here on
// notifier_ exists, so the pending events dispatched below can already reach the output and blur
// handlers.
void WaylandConnection::startEvents(std::function<void()> onLost) {
    onLost_ = std::move(onLost);
    notifier_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this]() { dispatch(); });
    // Events already read during the round trips.
    wl_display_dispatch_pending(display_);
    flush();
}

void WaylandConnection::dispatch() {
    if (lost_) {
        return;
    }
    // Readable now, so this reads without waiting.
    if (wl_display_dispatch(display_) < 0) {
        // Set before onLost_ runs, so a flush() from inside the handler does nothing. The notifier
        // is switched off because a closed socket stays readable and would fire without end.
        lost_ = true;
        notifier_->setEnabled(false);
        if (onLost_) {
            onLost_();
        }
        return;
    }
    // Sends the requests that the handlers queued while the events were dispatched.
    flush();
}

void WaylandConnection::flush() {
    if (!lost_) {
        // A full socket (EAGAIN) is flushed after the next event; a broken
        // one is reported by the next dispatch.
        wl_display_flush(display_);
    }
}

// Asks the display too, because an error met in a round trip or a flush does not set lost_; only
// dispatch() does.
bool WaylandConnection::hasError() const {
    return lost_ || wl_display_get_error(display_) != 0;
}
