#pragma once

// Decides which events seen on the query connection can change what a window
// list query answers. The query connection selects property and structure
// events on the root window and on every listed client; events that cannot
// alter a listed fact (an unrelated property) are not changes, and those of
// override-redirect windows (menus and tooltips, but also some window
// managers' frames) are changes only for the clients they hold.

#include <xcb/xcb.h>

#include <QList>
#include <QRect>

#include <optional>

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

    /// What an event may have changed.
    struct Change {
        enum class Kind {
            /// Nothing the list reports.
            none,
            /// Something of one window: a listed client, a top-level window
            /// (a frame, whose client moved with it) or the root window (the
            /// lists and the current desktop).
            window,
            /// Anything: an event of a kind this filter does not know.
            everything,
            /// Something of an override-redirect top-level window: never
            /// listed itself, and a change only when it holds a listed
            /// client (some window managers, icewm among them, make their
            /// frames override-redirect), which the window snapshot knows.
            overrideRedirect,
        };
        Kind kind = Kind::none;
        xcb_window_t window = XCB_WINDOW_NONE;
        /// The window was given another parent (a frame made or dropped).
        bool reparented = false;
        /// A change of the window's _NET_WM_STATE, which says nothing else.
        bool statesOnly = false;

        /// What a ConfigureNotify says of window's place and size.
        struct Geometry {
            enum class Source {
                /// Reported to its parent, which watches its children: for
                /// a top-level window, relative to the root.
                parent,
                /// Reported to the window itself: relative to its parent.
                window,
                /// Sent by the window manager to the client it moved without
                /// resizing it (ICCCM 4.1.5): the client's root position.
                windowManager,
            };
            Source source = Source::parent;
            /// The outer corner and the inside size.
            QRect rect;
            int border = 0;
        };
        std::optional<Geometry> geometry;
    };

    /// What event may have changed. Errors never change anything.
    Change classify(const xcb_generic_event_t* event) const;

    /// Whether event may change the window list.
    bool isChange(const xcb_generic_event_t* event) const {
        return classify(event).kind != Change::Kind::none;
    }

private:
    QList<xcb_atom_t> properties_;
    xcb_atom_t states_ = XCB_ATOM_NONE;
};
