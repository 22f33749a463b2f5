#pragma once

// The window list on X11: the window manager's stacking list of client
// windows (_NET_CLIENT_LIST_STACKING), front to back, with every window's
// facts read in one pipelined batch.
//
// Refreshes ask for the list several times a second while, at rest, nothing
// changes. So the facts are kept as a snapshot: the query connection watches
// the root window and every listed client for changes, and a call re-reads
// the stacking list (one round trip, after which every earlier change has
// arrived) and then only the windows that changed since: a client whose own
// event or whose frame's event (a frame is the top-level window holding a
// client, learnt when the client is read) arrived, and windows new to the
// list. A window that moves costs the read of that one window. Window
// managers that move a client without telling it (which ICCCM forbids) are
// caught up by re-reading every window at least every five seconds.

#include "platform/WindowListPort.h"
#include "platform/x11/X11WindowFacts.h"
#include "platform/x11/X11WindowQuery.h"

#include <QHash>
#include <QSet>

#include <chrono>
#include <memory>

class SchedulerPort;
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

    /// With a scheduler, the list announces changes (setChangeHandler) on
    /// its thread.
    X11WindowList(X11QueryConnection& connection, const X11SharedState& state,
                  SchedulerPort* scheduler = nullptr);
    ~X11WindowList() override;

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;
    bool setChangeHandler(std::function<void()> handler) override;

    /// A full query with a chosen strategy that bypasses the snapshot, for
    /// the benchmark.
    std::optional<QList<OmbryWindowListRow>>
    copyWindowList(Options options, X11WindowQuery::Strategy strategy) const;

    /// How many times every window's facts were read (statistics).
    quint64 fullQueryCount() const;
    /// How many windows were read one by one, because they changed or are
    /// new to the list (statistics).
    quint64 windowReadCount() const;

private:
    struct Snapshot {
        QList<xcb_window_t> order; // front to back
        QHash<xcb_window_t, X11WindowFacts> facts;
        /// The top-level window holding each client (itself when it has
        /// no frame).
        QHash<xcb_window_t, xcb_window_t> frameOf;
        std::optional<quint32> currentDesktop;
        std::chrono::steady_clock::time_point takenAt;
    };
    struct Lists {
        std::optional<QList<xcb_window_t>> stacking; // bottom to top
        std::optional<quint32> currentDesktop;
    };

    static Lists readLists(X11Connection& x);
    /// Selects change events on the listed windows and deselects the
    /// windows no longer listed; with all, selects them on every listed
    /// window again (an id the server reused is then watched too).
    void watch(X11Connection& x, const QList<xcb_window_t>& windows, bool all) const;
    /// Reads every listed window into a new snapshot.
    void readAll(X11Connection& x, QList<xcb_window_t> order) const;
    /// Brings the snapshot up to the list order, reading only the windows
    /// in changed and those new to the list.
    void readChanged(X11Connection& x, QList<xcb_window_t> order, const QSet<xcb_window_t>& changed,
                     const QSet<xcb_window_t>& reparented) const;
    /// Reads windows into the snapshot, and the frames holding those in
    /// unframed (all of them without it).
    void readInto(Snapshot& snapshot, X11Connection& x, const QList<xcb_window_t>& windows,
                  const std::optional<QSet<xcb_window_t>>& unframed) const;
    QList<OmbryWindowListRow> rows(const Snapshot& snapshot, const X11Atoms& atoms,
                                   Options options) const;

    X11QueryConnection& connection_;
    const X11SharedState& state_;
    SchedulerPort* scheduler_;

    // Guarded by the query connection's lease.
    mutable std::optional<Snapshot> snapshot_;
    mutable QSet<xcb_window_t> watched_;
    mutable bool rootWatched_ = false;
    mutable quint64 fullQueries_ = 0;
    mutable quint64 windowReads_ = 0;

    /// Shared with the query connection's callback and the tasks it posts.
    struct Announcer;
    std::shared_ptr<Announcer> announcer_;
};
