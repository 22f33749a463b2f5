#pragma once

// The window list on X11: the window manager's stacking list of client
// windows (_NET_CLIENT_LIST_STACKING), front to back, with every window's
// facts read in one pipelined batch.
//
// Refreshes ask for the list several times a second while, at rest, nothing
// changes. So the facts are kept as a snapshot: the query connection watches
// the root window and every listed client for changes, and a call answers
// from the snapshot when one round trip shows that no change arrived since it
// was taken. Window managers that move a client without telling it (which
// ICCCM forbids) are caught up by re-reading every window at least every five seconds.

#include "platform/WindowListPort.h"
#include "platform/x11/X11WindowFacts.h"
#include "platform/x11/X11WindowQuery.h"

#include <QSet>

#include <chrono>

class X11Atoms;
class X11Connection;
class X11QueryConnection;
class X11SharedState;

class X11WindowList final : public WindowListPort {
public:
    /// Layers given to windows that are not ordinary application windows.
    static constexpr qint64 kDesktopLayer = -2147483623;
    static constexpr qint64 kBelowLayer = -1;
    static constexpr qint64 kAboveLayer = 3;
    static constexpr qint64 kDockLayer = 20;

    /// The longest a snapshot answers without being read again.
    static constexpr std::chrono::milliseconds kSnapshotMaxAge{5000};

    X11WindowList(X11QueryConnection& connection, const X11SharedState& state);

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;

    /// A full query with a chosen strategy that bypasses the snapshot, for
    /// the benchmark.
    std::optional<QList<OmbryWindowListRow>>
    copyWindowList(Options options, X11WindowQuery::Strategy strategy) const;

    /// How many times every window's facts were read (statistics).
    quint64 fullQueryCount() const;

private:
    struct Snapshot {
        QList<X11WindowFacts> facts; // front to back
        std::optional<quint32> currentDesktop;
        quint64 changes = 0;
        std::chrono::steady_clock::time_point takenAt;
    };
    struct Lists {
        std::optional<QList<xcb_window_t>> stacking; // bottom to top
        std::optional<quint32> currentDesktop;
    };

    static Lists readLists(X11Connection& x);
    /// Selects change events on the listed windows and deselects the
    /// windows no longer listed.
    void watch(X11Connection& x, const QList<xcb_window_t>& windows) const;
    QList<OmbryWindowListRow> rows(const Snapshot& snapshot, const X11Atoms& atoms,
                                   Options options) const;

    X11QueryConnection& connection_;
    const X11SharedState& state_;

    // Guarded by the query connection's lease.
    mutable std::optional<Snapshot> snapshot_;
    mutable QSet<xcb_window_t> watched_;
    mutable bool rootWatched_ = false;
    mutable quint64 fullQueries_ = 0;
};
