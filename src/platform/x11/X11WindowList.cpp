#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

X11WindowList::X11WindowList(X11QueryConnection& connection, const X11SharedState& state)
    : connection_(connection), state_(state) {}

std::optional<QList<OmbryWindowListRow>> X11WindowList::copyWindowList(Options options) const {
    return copyWindowList(options, X11WindowQuery::Strategy::pipelined);
}

std::optional<QList<OmbryWindowListRow>>
X11WindowList::copyWindowList(Options options, X11WindowQuery::Strategy strategy) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    xcb_connection_t* c = x->get();
    const X11Atoms& atoms = x->atoms();

    // The current desktop travels with the list request.
    const xcb_get_property_cookie_t desktopCookie = xcb_get_property(
        c, 0, x->root(), atoms[X11Atom::_NET_CURRENT_DESKTOP], XCB_ATOM_CARDINAL, 0, 1);
    std::optional<QList<xcb_window_t>> stacking =
        X11WindowQuery::windowListProperty(c, x->root(), atoms[X11Atom::_NET_CLIENT_LIST_STACKING]);
    std::optional<quint32> currentDesktop;
    xcb_generic_error_t* error = nullptr;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, desktopCookie, &error)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            quint32 value = 0;
            std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
            currentDesktop = value;
        }
        std::free(reply);
    }
    std::free(error);
    if (!stacking) {
        // No window manager keeps the list (or it is malformed): an empty
        // desktop as far as we can tell, unless the connection itself broke.
        if (x->hasError()) {
            return std::nullopt;
        }
        return QList<OmbryWindowListRow>();
    }
    std::reverse(stacking->begin(), stacking->end());

    const QList<X11WindowFacts> facts =
        X11WindowQuery::fetch(c, x->root(), atoms, *stacking, {}, strategy);
    if (x->hasError()) {
        return std::nullopt;
    }
    const X11Coordinates coordinates = state_.coordinates();
    const xcb_atom_t hidden = atoms[X11Atom::_NET_WM_STATE_HIDDEN];
    const xcb_atom_t sticky = atoms[X11Atom::_NET_WM_STATE_STICKY];

    QList<OmbryWindowListRow> rows;
    rows.reserve(facts.size());
    for (const X11WindowFacts& f : facts) {
        if (!f.exists || !f.pid) {
            continue;
        }
        const bool isDesktop = f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP]);
        if (isDesktop && options.testFlag(Option::excludeDesktopElements)) {
            continue;
        }
        const bool onOtherDesktop = f.desktop && currentDesktop && *f.desktop != 0xFFFFFFFFu &&
                                    *f.desktop != *currentDesktop && !f.hasState(sticky);
        const bool onScreen = f.viewable && !f.hasState(hidden) && !onOtherDesktop;
        if (!onScreen && options.testFlag(Option::onScreenOnly)) {
            continue;
        }
        OmbryWindowListRow row;
        row.number = static_cast<qint64>(f.window);
        row.ownerPID = f.pid;
        if (isDesktop) {
            row.layer = kDesktopLayer;
        } else if (f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DOCK])) {
            row.layer = kDockLayer;
        } else if (f.hasState(atoms[X11Atom::_NET_WM_STATE_ABOVE])) {
            row.layer = kAboveLayer;
        } else if (f.hasState(atoms[X11Atom::_NET_WM_STATE_BELOW])) {
            row.layer = kBelowLayer;
        } else {
            row.layer = 0;
        }
        if (const std::optional<QRect> frame = f.frame()) {
            row.bounds = coordinates.toScreen(*frame);
        }
        row.alpha = f.opacity;
        row.name = f.title;
        if (!f.windowClass.className.isEmpty()) {
            row.ownerName = f.windowClass.className;
        }
        row.onScreen = onScreen;
        rows.append(row);
    }
    return rows;
}
