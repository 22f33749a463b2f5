#pragma once

// Decides which events seen on the query connection can change what a window
// list query answers. The query connection selects property and structure
// events on the root window and on every listed client; events that cannot
// alter a listed fact (an unrelated property, an override-redirect menu or
// tooltip moving) are not changes.

#include <xcb/xcb.h>

#include <QList>

class X11Atoms;

class X11ListChangeFilter {
public:
    explicit X11ListChangeFilter(const X11Atoms& atoms);

    /// The event mask selected on the root window: the client lists, the
    /// current desktop and every top-level window (frames included).
    static constexpr uint32_t kRootEvents =
        XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    /// The event mask selected on each listed client window.
    static constexpr uint32_t kClientEvents =
        XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

    /// Whether event may change the window list. Errors never do; events
    /// of kinds this filter does not know always do.
    bool isChange(const xcb_generic_event_t* event) const;

private:
    QList<xcb_atom_t> properties_;
};
