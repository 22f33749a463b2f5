#pragma once

// The facts of the windows the window manager lists, kept current by the
// change events the query connection absorbs, for every caller of that
// connection: the window list and the accessibility reads.
//
// A window's change events are selected before it is read, so every later
// change sends one. Events that only say where a window now is update its
// facts in place:
//   - its top-level window (its frame, or itself when it has none) moved
//     without being resized: the client moved with it, and stays at the
//     offset measured when it was read;
//   - the window manager's synthetic ConfigureNotify (ICCCM 4.1.5) names the
//     client's root position (counting the border the client asked for, or
//     the one it has: window managers differ): when it is where the frame's
//     events put it,
//     before or after it (window managers tell the client before or after
//     they move the frame), nothing is read; a place no frame event
//     confirms (a frame nested deeper moved the client, or a window manager
//     that reports another place) has the client read again when asked for.
// A change of the client's _NET_WM_STATE (every activation changes two
// windows' states) has only the states read again, in the round trip of the
// lists when it arrived before them. Any other event of the client or its
// top level (a resize, a new parent, another property, a map or unmap) marks
// the client stale: it is read again, alone, the next time it is asked for.
// An event of a kind this class does not know marks every window stale.
//
// Events are taken in the order they arrive and each says where a window is,
// not how far it moved, so an event that left the server before a read and
// is taken after it never leaves an older place behind: the event that made
// the read's place was sent later and is taken later.
//
// Reached only through X11QueryConnection::Lease::snapshot(), which takes
// every event received so far first; the lease guards every member.

#include "platform/x11/X11ListChangeFilter.h"
#include "platform/x11/X11WindowFacts.h"
#include "platform/x11/X11WindowQuery.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>

#include <chrono>
#include <memory>
#include <optional>

class X11Connection;

class X11WindowSnapshot {
public:
    /// The longest a window's facts answer without being read again: a
    /// window manager that moves a client without telling anyone (which
    /// ICCCM forbids) is caught up this late at most.
    static constexpr std::chrono::milliseconds kMaxAge{5000};

    /// Takes what one absorbed event changed, in the order events arrive;
    /// whether it concerned a listed window (or, for an event of a kind not
    /// known, may have).
    bool absorb(const X11ListChangeFilter::Change& change);

    /// Selects the root window's change events (the lists, the current
    /// desktop and every top-level window), once; before the lists are read,
    /// so that no later change goes unseen.
    void watchRoot(X11Connection& x);

    /// The window manager's stacking list and the current desktop, read in
    /// one round trip, after which every change made before has arrived.
    struct Lists {
        std::optional<QList<xcb_window_t>> stacking; // bottom to top
        std::optional<quint32> currentDesktop;
    };
    static Lists readLists(X11Connection& x);
    /// Called with every event received so far taken, just before the lists
    /// are read: a root event taken after this may be missing from them.
    void startListsRead() {
        rootChanged_ = false;
        ++listReads_;
    }
    /// Asks for the states of the windows whose states alone changed, to be
    /// taken by the next update: sent before the lists, they share their
    /// round trip.
    void sendStatesReads(X11Connection& x);

    /// Brings the snapshot to order (the stacking list just read, front to
    /// back) and the current desktop: every window is read when nothing was
    /// read yet, an unknown event arrived or the last full read is kMaxAge
    /// old; otherwise only the windows new to the list and the stale ones.
    void update(X11Connection& x, QList<xcb_window_t> order, std::optional<quint32> currentDesktop);

    /// The listed windows, front to back, as of the last update.
    const QList<xcb_window_t>& order() const { return order_; }
    /// A listed window's facts; nothing when it is not listed.
    const X11WindowFacts* facts(xcb_window_t window) const;
    std::optional<quint32> currentDesktop() const { return currentDesktop_; }

    /// The facts of windows, in the same order, as fresh as the events the
    /// server had sent before the call: a listed window that is not stale
    /// and was read less than kMaxAge ago is answered without a request (its
    /// place follows its moves); every other one is read, all at once, and a
    /// listed one is kept, so that a second question in a row costs nothing.
    /// A change whose event is still on its way is not seen; no read could
    /// see it much sooner.
    QList<X11WindowFacts> windows(X11Connection& x, const QList<xcb_window_t>& windows);

    /// Whether order() and every listed window's facts are as the events
    /// received so far say, with nothing to read: no event of the root
    /// window (the lists, the current desktop) or of a kind not known since
    /// the lists were read, no listed window stale, the last full read younger
    /// than kMaxAge. A change whose event is still on its way is not seen.
    bool answersAsAnnounced() const;

    /// A window's facts when windows() would answer them without a read;
    /// nothing otherwise. Valid until the snapshot next changes.
    const X11WindowFacts* current(xcb_window_t window) const;

    /// Forgets everything; the next update reads every window.
    void clear();

    /// How many times every window was read (statistics).
    quint64 fullReadCount() const { return fullReads_; }
    /// How many windows were read one by one, by an update or by windows()
    /// (statistics).
    quint64 windowReadCount() const { return windowReads_; }
    /// How many times the lists were read (statistics).
    quint64 listReadCount() const { return listReads_; }

private:
    /// The two places a window manager's notice may mean for the client's
    /// inside origin (window managers disagree on the border they count).
    struct Announced {
        QPoint withAskedBorder;
        QPoint withActualBorder;
        bool names(QPoint origin) const {
            return origin == withAskedBorder || origin == withActualBorder;
        }
    };
    struct Entry {
        X11WindowFacts facts;
        /// The top-level window holding the client (itself when it has no
        /// frame; XCB_WINDOW_NONE when it vanished).
        xcb_window_t topLevel = XCB_WINDOW_NONE;
        /// An event said something the facts do not show.
        bool stale = false;
        /// Where the window manager last said the client is, until the
        /// top level's events put it there.
        std::optional<Announced> announced;
        /// Given another parent since it was read: its top level is looked
        /// up again.
        bool reparented = false;
        /// Its _NET_WM_STATE changed, and nothing else an event says of it.
        bool statesStale = false;
        /// How many state events were taken: states asked for before the
        /// last of them may be older than it.
        quint64 statesChanges = 0;
        /// unknownEvents_ when it was read.
        quint64 unknownEventsBefore = 0;
        std::chrono::steady_clock::time_point readAt;
    };

    /// What change says of client's entry: an update in place or stale.
    void apply(Entry& entry, xcb_window_t client, const X11ListChangeFilter::Change& change);
    static bool needsRead(const Entry& entry) {
        return entry.stale || entry.announced || entry.statesStale;
    }
    /// States asked for, with each window's statesChanges when asked.
    struct PendingStates {
        std::unique_ptr<X11WindowQuery::StatesRead> read;
        QList<quint64> changes;
    };
    PendingStates askStates(X11Connection& x, const QList<xcb_window_t>& windows) const;
    /// Takes the states asked for: a window whose states changed again since
    /// stays statesStale, one that could not be read is marked stale.
    void takeStates(PendingStates& pending);
    bool answersWithoutRead(const Entry& entry, std::chrono::steady_clock::time_point now) const;
    /// Reads the stale windows whole and keeps them.
    void readStale(X11Connection& x, const QList<xcb_window_t>& stale);
    /// Reads windows; those in kept are stored (their top level looked up
    /// when unknown), the others only answered.
    QList<X11WindowFacts> read(X11Connection& x, const QList<xcb_window_t>& windows,
                               const QSet<xcb_window_t>& kept);
    /// Selects change events on the listed windows and deselects the
    /// windows no longer listed; with all, selects them on every listed
    /// window again (an id the server reused is then watched too).
    void watch(X11Connection& x, const QList<xcb_window_t>& windows, bool all);
    void forget(xcb_window_t window);

    QList<xcb_window_t> order_;
    QHash<xcb_window_t, Entry> entries_;
    /// Top-level window → the listed clients it holds.
    QMultiHash<xcb_window_t, xcb_window_t> clientsOf_;
    std::optional<quint32> currentDesktop_;
    std::optional<std::chrono::steady_clock::time_point> fullReadAt_;
    /// Events of a kind not understood, ever.
    quint64 unknownEvents_ = 0;
    bool needsFullRead_ = false;
    /// The root window, once watched; an event of it may change the lists.
    xcb_window_t root_ = XCB_WINDOW_NONE;
    /// An event of the root window was taken since the lists were last read.
    bool rootChanged_ = true;
    /// States asked for with the lists, taken by the next update.
    PendingStates listsStates_;
    QSet<xcb_window_t> watched_;
    bool rootWatched_ = false;
    quint64 fullReads_ = 0;
    quint64 windowReads_ = 0;
    quint64 listReads_ = 0;
};
