#pragma once

// Where the floating (compatibility) backdrop windows belong in the stack:
// directly above the topmost ordinary window of another application. Every
// window above that one stays above the backdrop: this application's own
// windows (the panel, the settings window), docks and panels, menus and
// tooltips (override-redirect windows, which the window manager does not
// list). Ordinary windows of other applications are all below it.
//
// "Topmost" is the X server's own order (QueryTree): a window manager may
// publish a new window at the top of its stacking list before, or without,
// stacking its frame there.

#include <QList>

#include <xcb/xcb.h>

#include <optional>

class X11Atoms;

namespace X11FloatingLevel {

/// The root child (a client's frame, or the client itself without a
/// reparenting window manager) to stack the floating windows directly above;
/// nothing when no other application shows an ordinary window.
std::optional<xcb_window_t> floor(xcb_connection_t* connection, xcb_window_t root,
                                  const X11Atoms& atoms, qint32 ownPid);

/// What one look at the floating windows' level found.
struct Reading {
    /// The root's children, bottom to top; empty when the root could not be
    /// read.
    QList<xcb_window_t> bottomToTop;
    /// Whether the floor was read (only when something may stand wrong).
    bool floorRead = false;
    std::optional<xcb_window_t> floor;
};

/// Reads the root's children and, when force or when one of touched is one
/// of floating or stands above the lowest of them, the floor as well (round
/// trips: for a worker's connection, or where waiting is harmless).
Reading read(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms, qint32 ownPid,
             const QList<xcb_window_t>& floating, const QList<xcb_window_t>& touched, bool force);

/// Whether every one of windows stands above floor in bottomToTop (the
/// root's children). True without a floor; false when a window is missing.
bool aboveIn(const QList<xcb_window_t>& bottomToTop, const QList<xcb_window_t>& windows,
             std::optional<xcb_window_t> floor);

/// Stacks windows (bottom to top) directly above floor, or at the bottom of
/// the stack without one. Sends the requests without flushing.
void stack(xcb_connection_t* connection, const QList<xcb_window_t>& windows,
           std::optional<xcb_window_t> floor);

} // namespace X11FloatingLevel
