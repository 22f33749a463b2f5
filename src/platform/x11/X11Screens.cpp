/*
 * Keeps a list of screens built from the monitors and the window manager's work area, and rebuilds
 * it when an event says either may have changed. The constructor subscribes to RandR events,
 * registers handleEvent() and does the first reload(); after that, handleEvent() picks the
 * relevant events, reload() reads and compares, and the change handler runs only when something
 * differs. randrEventBase_ doubles as the flag for usable RandR: while it is -1, monitors come
 * from the root window's size. Each real change also replaces the coordinates in the shared state,
 * before any screen is converted with them.
 */
#include "platform/x11/X11Screens.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowQuery.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <cstring>

X11Screens::X11Screens(X11Connection& connection, X11SharedState& state)
    : connection_(connection), state_(state) {
    xcb_connection_t* c = connection_.get();
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr != nullptr && randr->present) {
        xcb_randr_query_version_reply_t* version = xcb_randr_query_version_reply(
            c, xcb_randr_query_version(c, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION),
            nullptr);
        // The monitor requests used below exist from RandR 1.5 on; with an older version the event
        // base stays -1 and RandR is left alone.
        if (version != nullptr && (version->major_version > 1 || version->minor_version >= 5)) {
            randrEventBase_ = randr->first_event;
            // Selected before the first reload(), so a change that happens while the monitors are
            // being read still produces an event.
            xcb_randr_select_input(c, connection_.root(),
                                   XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
        }
        std::free(version);
    }
    handlerKey_ = connection_.addEventHandler(
        [this](const xcb_generic_event_t* event) { handleEvent(event); });
    reload();
}

X11Screens::~X11Screens() {
    // The handler captures this, so it must be gone before the object is.
    connection_.removeEventHandler(handlerKey_);
}

QList<OmbryScreen> X11Screens::screens() const {
    return screens_;
}

QList<QRect> X11Screens::primaryFirst(const QList<QRect>& monitors, int primaryIndex) {
    // An index of -1 (no monitor flagged) or one out of range leaves the order alone. For A, B, C
    // and index 2 the result is C, A, B.
    if (primaryIndex <= 0 || primaryIndex >= monitors.size()) {
        return monitors;
    }
    QList<QRect> ordered = monitors;
    ordered.move(primaryIndex, 0);
    return ordered;
}

// Never returns an empty list, which reload() needs to take the first monitor as the primary one.
QList<QRect> X11Screens::readMonitors() const {
    xcb_connection_t* c = connection_.get();
    QList<QRect> monitors;
    int primary = -1;
    if (randrEventBase_ >= 0) {
        xcb_randr_get_monitors_reply_t* reply = xcb_randr_get_monitors_reply(
            c, xcb_randr_get_monitors(c, connection_.root(), 1), nullptr);
        if (reply != nullptr) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                const QRect rect(it.data->x, it.data->y, it.data->width, it.data->height);
                if (rect.width() <= 0 || rect.height() <= 0) {
                    continue;
                }
                if (it.data->primary && primary < 0) {
                    // The index counts the monitors kept so far, not those reported, so skipped
                    // empty ones do not shift it.
                    primary = static_cast<int>(monitors.size());
                }
                monitors.append(rect);
            }
            std::free(reply);
        }
    }
    if (monitors.isEmpty()) {
        // Current root size (it may differ from the size at connection time).
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, connection_.root()), nullptr);
        if (geometry != nullptr) {
            monitors.append(QRect(0, 0, geometry->width, geometry->height));
            std::free(geometry);
        } else {
            monitors.append(QRect(0, 0, connection_.screen()->width_in_pixels,
                                  connection_.screen()->height_in_pixels));
        }
        primary = 0;
    }
    return primaryFirst(monitors, primary);
}

// Returns an invalid rectangle when the property is missing, too short or out of range; reload()
// then leaves the monitors unclipped.
QRect X11Screens::readWorkArea() const {
    xcb_connection_t* c = connection_.get();
    const X11Atoms& atoms = connection_.atoms();
    const quint32 desktop =
        X11WindowQuery::cardinal(c, connection_.root(), atoms[X11Atom::_NET_CURRENT_DESKTOP],
                                 XCB_ATOM_CARDINAL)
            .value_or(0);
    QRect area;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, connection_.root(), atoms[X11Atom::_NET_WORKAREA], XCB_ATOM_CARDINAL,
                         desktop * 4, 4),
        nullptr);
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
        quint32 v[4];
        std::memcpy(v, xcb_get_property_value(reply), sizeof v);
        // The values are unsigned, so negative positions read as huge numbers and fail the upper
        // bounds.
        if (v[0] < 1000000 && v[1] < 1000000 && v[2] > 0 && v[2] < 100000 && v[3] > 0 &&
            v[3] < 100000) {
            area = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                         static_cast<int>(v[3]));
        }
    }
    std::free(reply);
    return area;
}

bool X11Screens::reload() {
    const QList<QRect> monitors = readMonitors();
    const QRect workArea = readWorkArea();
    // The check for an empty list makes the first call build the screens whatever was read.
    if (monitors == monitors_ && workArea == workArea_ && !screens_.isEmpty()) {
        return false;
    }
    monitors_ = monitors;
    workArea_ = workArea;
    const X11Coordinates coordinates(monitors_.first());
    state_.setCoordinates(coordinates);
    screens_.clear();
    for (const QRect& monitor : monitors_) {
        QRect visible = monitor;
        if (workArea_.isValid()) {
            // The work area is one rectangle for the whole desktop and may miss a monitor
            // altogether. With 0,30 1920×1050 as work area, a 1920×1080 monitor at 0,0 loses its
            // top 30 rows, while one at 1920,0 does not meet it and stays whole.
            const QRect clipped = monitor.intersected(workArea_);
            if (!clipped.isEmpty()) {
                visible = clipped;
            }
        }
        screens_.append(OmbryScreen{coordinates.toScreen(monitor), coordinates.toScreen(visible)});
    }
    return true;
}

void X11Screens::handleEvent(const void* raw) {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    // The top bit only marks events sent by other clients; without the mask those would match no
    // type.
    const int type = event->response_type & 0x7f;
    bool relevant = false;
    if (randrEventBase_ >= 0 && (type == randrEventBase_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                                 type == randrEventBase_ + XCB_RANDR_NOTIFY)) {
        relevant = true;
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        relevant = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window ==
                   connection_.root();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // The current desktop matters because readWorkArea() picks the entry of that desktop.
        relevant = property->window == connection_.root() &&
                   (property->atom == connection_.atoms()[X11Atom::_NET_WORKAREA] ||
                    property->atom == connection_.atoms()[X11Atom::_NET_CURRENT_DESKTOP]);
    }
    // The order of the conditions matters: the reload happens even when no handler is set, and the
    // handler runs only after the new list is in place.
    if (relevant && reload() && onChanged_) {
        onChanged_();
    }
}
