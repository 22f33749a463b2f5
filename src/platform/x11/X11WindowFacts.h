#pragma once

// What the backend knows about one top-level client window after one query.

#include "platform/x11/X11PropertyValues.h"

#include <QList>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <optional>

struct X11WindowFacts {
    xcb_window_t window = XCB_WINDOW_NONE;
    /// False when the window vanished before its replies were read
    /// (BadWindow): every other field is then empty.
    bool exists = false;
    std::optional<qint32> pid;
    /// The client area in root coordinates; nothing when the geometry could
    /// not be read or is implausible.
    std::optional<QRect> client;
    /// The client window's own border width.
    int border = 0;
    /// The top-level window holding the client (its frame, or the client
    /// itself), read with it when the read was told which window that is.
    struct TopLevel {
        xcb_window_t window = XCB_WINDOW_NONE;
        /// Its outer corner relative to the root and its inside size, as
        /// ConfigureNotify reports them.
        QRect geometry;
        int border = 0;
        /// Where the client's inside origin lies relative to the top level's
        /// inside origin; one request measures it, so a move of the top
        /// level cannot come between its two ends.
        QPoint clientOffset;
    };
    std::optional<TopLevel> topLevel;
    /// The window manager's frame around the client (_NET_FRAME_EXTENTS).
    X11PropertyValues::FrameExtents extents;
    /// The client's own invisible margin (shadow and resize border) around
    /// what it draws, as client-side decorated windows announce it
    /// (_GTK_FRAME_EXTENTS).
    X11PropertyValues::FrameExtents clientExtents;
    /// The window this one belongs to (WM_TRANSIENT_FOR), when it names one.
    std::optional<xcb_window_t> transientFor;
    QList<xcb_atom_t> types;
    QList<xcb_atom_t> states;
    std::optional<double> opacity;
    std::optional<QString> title;
    /// _NET_WM_DESKTOP; 0xFFFFFFFF means every desktop.
    std::optional<quint32> desktop;
    bool viewable = false;
    bool overrideRedirect = false;
    X11PropertyValues::WindowClass windowClass;
    /// Desktop-entry id named by the window (GTK or KDE property).
    std::optional<QString> desktopEntryId;

    /// The window as the user sees it, in root coordinates: the client area
    /// plus the window manager's frame, less the client's invisible margin.
    /// Nothing when that leaves no area.
    std::optional<QRect> frame() const {
        if (!client) {
            return std::nullopt;
        }
        const QRect visible = client->adjusted(
            -extents.left + clientExtents.left, -extents.top + clientExtents.top,
            extents.right - clientExtents.right, extents.bottom - clientExtents.bottom);
        if (visible.width() <= 0 || visible.height() <= 0) {
            return client->adjusted(-extents.left, -extents.top, extents.right, extents.bottom);
        }
        return visible;
    }
    /// Whether the client draws its own rounded frame: a client-side
    /// decorated window with an invisible margin.
    bool drawsOwnFrame() const {
        return clientExtents.left > 0 || clientExtents.right > 0 || clientExtents.top > 0 ||
               clientExtents.bottom > 0;
    }
    bool hasState(xcb_atom_t atom) const { return atom != XCB_ATOM_NONE && states.contains(atom); }
    bool hasType(xcb_atom_t atom) const { return atom != XCB_ATOM_NONE && types.contains(atom); }
};
