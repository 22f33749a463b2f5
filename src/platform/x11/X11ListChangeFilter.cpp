#include "platform/x11/X11ListChangeFilter.h"

#include "platform/x11/X11Atoms.h"

X11ListChangeFilter::X11ListChangeFilter(const X11Atoms& atoms) {
    // Every property the window list reads, on the root or on a client.
    for (X11Atom atom :
         {X11Atom::_NET_CLIENT_LIST_STACKING, X11Atom::_NET_CURRENT_DESKTOP, X11Atom::_NET_WM_PID,
          X11Atom::_NET_WM_WINDOW_TYPE, X11Atom::_NET_WM_STATE, X11Atom::_NET_FRAME_EXTENTS,
          X11Atom::_NET_WM_WINDOW_OPACITY, X11Atom::_NET_WM_NAME, X11Atom::_NET_WM_DESKTOP}) {
        if (atoms[atom] != XCB_ATOM_NONE) {
            properties_.append(atoms[atom]);
        }
    }
    properties_.append(XCB_ATOM_WM_NAME);
}

bool X11ListChangeFilter::isChange(const xcb_generic_event_t* event) const {
    switch (event->response_type & 0x7f) {
    case 0: // an error of an unchecked request
        return false;
    case XCB_PROPERTY_NOTIFY:
        return properties_.contains(
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom);
    // Override-redirect windows are never listed and never frame a client.
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t*>(event)->override_redirect == 0;
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t*>(event)->override_redirect == 0;
    case XCB_CREATE_NOTIFY:
        return reinterpret_cast<const xcb_create_notify_event_t*>(event)->override_redirect == 0;
    case XCB_REPARENT_NOTIFY:
        return reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->override_redirect == 0;
    default:
        return true;
    }
}
