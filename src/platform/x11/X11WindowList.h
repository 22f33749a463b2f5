#pragma once

// The window list on X11: the window manager's stacking list of client
// windows (_NET_CLIENT_LIST_STACKING), front to back, with every window's
// facts read in one pipelined batch.
//
// Refreshes ask for the list many times a second while a window is dragged,
// and, at rest, nothing changes. So the facts come from the query
// connection's window snapshot (X11WindowSnapshot), which change events keep
// current: a call re-reads the stacking list and the current desktop (one
// round trip, after which every earlier change has arrived) and then only
// the windows new to the list and those an event made stale. A window that
// only moves is read by nobody: its row follows its frame's events. Every
// window is read again at least every five seconds, which catches up with
// window managers that move a client without telling anyone.
//
// With a scheduler, a worker of the list's own catches up with every change
// the query connection hears of (the same read as above) and keeps a copy of
// the facts it found; the change is announced once the copy holds it. Calls
// with announcedChangesOnly answer from that copy without taking the query
// connection, so a main thread that asks never waits behind a window manager
// that grabs the server, however long the worker does.

#include "platform/OmbrySerialQueue.h"
#include "platform/WindowListPort.h"
#include "platform/x11/X11WindowFacts.h"
#include "platform/x11/X11WindowQuery.h"
#include "platform/x11/X11WindowSnapshot.h"

#include <chrono>
#include <functional>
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
    /// Dialogs, utility windows, splash screens, tool bars, torn-off menus
    /// and every window transient for another: they stand in front of their
    /// application's ordinary windows without being one.
    static constexpr qint64 kPanelLayer = 8;
    static constexpr qint64 kDockLayer = 20;

    /// The longest a snapshot answers without being read again.
    static constexpr std::chrono::milliseconds kSnapshotMaxAge = X11WindowSnapshot::kMaxAge;

    /// With a scheduler, the list announces changes (setChangeHandler) on
    /// its thread.
    X11WindowList(X11QueryConnection& connection, const X11SharedState& state,
                  SchedulerPort* scheduler = nullptr);
    ~X11WindowList() override;

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;
    bool setChangeHandler(std::function<void()> handler) override;

    /// The layer of a listed window: 0 for an ordinary application window.
    static qint64 layerOf(const X11WindowFacts& facts, const X11Atoms& atoms);

    /// A full query with a chosen strategy that bypasses the snapshot, for
    /// the benchmark.
    std::optional<QList<OmbryWindowListRow>>
    copyWindowList(Options options, X11WindowQuery::Strategy strategy) const;

    /// How many times every window's facts were read (statistics).
    quint64 fullQueryCount() const;
    /// How many windows were read one by one, because they changed or are
    /// new to the list, here or by another caller of the snapshot
    /// (statistics).
    quint64 windowReadCount() const;
    /// How many times the window manager's lists were read (statistics).
    quint64 listReadCount() const;

    /// Takes the events waiting on the query connection on the worker
    /// (which announces what they changed), then calls done on the
    /// scheduler's thread. Without a scheduler, at once on this thread.
    /// done learns whether the connection still works.
    void absorbEvents(std::function<void(bool working)> done);

    /// Blocks until the worker has done what it was asked so far (tests).
    bool waitForWorker(std::chrono::milliseconds timeout) const;

private:
    /// The rows of windows (front to back; nothing where a window has no
    /// facts).
    QList<OmbryWindowListRow> rows(const QList<const X11WindowFacts*>& windows,
                                   std::optional<quint32> currentDesktop, const X11Atoms& atoms,
                                   Options options) const;

    X11QueryConnection& connection_;
    const X11Atoms* atoms_ = nullptr;
    const X11SharedState& state_;
    SchedulerPort* scheduler_;

    /// Shared with the query connection's callback and the tasks it posts.
    struct Announcer;
    std::shared_ptr<Announcer> announcer_;
    /// Last: joined first.
    std::unique_ptr<OmbrySerialQueue> worker_;
};
