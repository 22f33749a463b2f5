#include "platform/x11/X11ListChangeFilter.h"

#include "platform/x11/X11Atoms.h"

X11ListChangeFilter::X11ListChangeFilter(const X11Atoms& atoms) {
    // Every property the window list reads, on the root or on a client, and
    // the active window (which the focused-window answer follows; announced,
    // never read here).
    for (X11Atom atom :
         {X11Atom::_NET_CLIENT_LIST_STACKING, X11Atom::_NET_CURRENT_DESKTOP,
          X11Atom::_NET_ACTIVE_WINDOW, X11Atom::_NET_WM_PID, X11Atom::_NET_WM_WINDOW_TYPE,
          X11Atom::_NET_WM_STATE, X11Atom::_NET_FRAME_EXTENTS, X11Atom::_NET_WM_WINDOW_OPACITY,
          X11Atom::_NET_WM_NAME, X11Atom::_NET_WM_DESKTOP, X11Atom::_GTK_FRAME_EXTENTS,
          X11Atom::WM_TRANSIENT_FOR}) {
        if (atoms[atom] != XCB_ATOM_NONE) {
            properties_.append(atoms[atom]);
        }
    }
    properties_.append(XCB_ATOM_WM_NAME);
    states_ = atoms[X11Atom::_NET_WM_STATE];
}

X11ListChangeFilter::Change X11ListChangeFilter::classify(const xcb_generic_event_t* event) const {
    using Kind = Change::Kind;
    const auto of = [](xcb_window_t window, Kind kind = Kind::window) {
        Change change;
        change.kind = kind;
        change.window = window;
        return change;
    };
    // Override-redirect windows are never listed, but may frame a client.
    const auto ofOverrideRedirect = [&of](xcb_window_t window) {
        return of(window, Kind::overrideRedirect);
    };
    switch (event->response_type & 0x7f) {
    case 0: // an error of an unchecked request
        return {};
    case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!properties_.contains(e->atom)) {
            return {};
        }
        Change change = of(e->window);
        change.statesOnly = e->atom == states_;
        return change;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        using Source = Change::Geometry::Source;
        Change change = e->override_redirect != 0 ? ofOverrideRedirect(e->window) : of(e->window);
        const bool sent = (event->response_type & 0x80) != 0;
        change.geometry = Change::Geometry{sent                    ? Source::windowManager
                                           : e->event == e->window ? Source::window
                                                                   : Source::parent,
                                           QRect(e->x, e->y, e->width, e->height), e->border_width};
        return change;
    }
    case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        return e->override_redirect == 0 ? of(e->window) : ofOverrideRedirect(e->window);
    }
    case XCB_UNMAP_NOTIFY:
        return of(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
    case XCB_DESTROY_NOTIFY:
        return of(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
    case XCB_CREATE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
        return e->override_redirect == 0 ? of(e->window) : Change{};
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        Change change = e->override_redirect == 0 ? of(e->window) : ofOverrideRedirect(e->window);
        change.reparented = true;
        return change;
    }
    case XCB_GRAVITY_NOTIFY:
        return of(reinterpret_cast<const xcb_gravity_notify_event_t*>(event)->window);
    case XCB_CIRCULATE_NOTIFY:
        return of(reinterpret_cast<const xcb_circulate_notify_event_t*>(event)->window);
    case XCB_CLIENT_MESSAGE:
        // A request to the window manager (ours among them: the backdrop is
        // restacked this way), which reaches whoever watches the root's
        // substructure. What it changes comes as events of its own.
    case XCB_MAPPING_NOTIFY:
        // Sent to every client when the keyboard mapping changes.
        return {};
    default:
        return of(XCB_WINDOW_NONE, Kind::everything);
    }
}
