#pragma once

// The workspace on X11. An application is a process owning managed client
// windows (_NET_CLIENT_LIST); the front application owns the active window
// (_NET_ACTIVE_WINDOW). Launch, termination and activation are learnt from
// PropertyNotify on the root window; a changed client list is re-read at most
// once per kReloadInterval however fast clients come and go. The re-reads (the
// client list, the active window, their windows' facts) run on a worker of
// their own, over the query connection, and the main thread takes the result
// when it arrives: a window manager that grabs the server for every window
// another client floods it with delays the re-read, never the main thread.
// Identifiers come from the
// desktop-entry id a window names (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE), else WM_CLASS;
// names from the desktop entry, else the window class.

#include "platform/OmbryCoalescedTask.h"
#include "platform/OmbrySerialQueue.h"
#include "platform/WorkspacePort.h"
#include "platform/desktop/XdgDesktopEntries.h"
#include "platform/x11/X11WindowFacts.h"

#include <QHash>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include <xcb/xcb.h>

class SchedulerPort;
class X11Atoms;
class X11Connection;
class X11QueryConnection;
class X11SharedState;

class X11Workspace final : public WorkspacePort {
public:
    /// The shortest time between two re-reads of a changing client list.
    static constexpr double kReloadInterval = 0.1;

    /// Events and requests go over connection; the windows' facts come
    /// from query's snapshot, which the window list reads too, so no window
    /// is read twice for both.
    X11Workspace(X11Connection& connection, X11QueryConnection& query, X11SharedState& state,
                 SchedulerPort& scheduler);
    ~X11Workspace() override;

    std::optional<OmbryRunningApplication> frontmostApplication() const override;
    QList<OmbryRunningApplication> runningApplications() const override;
    std::optional<OmbryRunningApplication> runningApplication(qint32 pid) const override;
    qint32 currentProcessIdentifier() const override;
    bool activate(qint32 pid) override;
    bool activateWindow(qint32 pid, qint64 window) override;
    bool openUrl(const QUrl& url) override;
    ObserverToken addObserver(Event event, std::function<void()> callback) override;
    void removeObserver(ObserverToken token) override;

    /// Announces event to its observers (each callback is posted to the main
    /// thread's queue, never run inside this call).
    void notify(Event event);

    /// The window of pid a raise or activation should address: its most
    /// recently active window still managed, else its topmost managed window.
    std::optional<xcb_window_t> preferredWindow(qint32 pid) const;

    /// Sends _NET_ACTIVE_WINDOW for window (source: a pager, 2).
    void requestActivation(xcb_window_t window) const;

    /// Re-reads the client list and the applications now, on the calling
    /// thread (start-up; tests).
    void reload();

    /// Asks the worker to re-read the client list (list) and the active
    /// window (active); the main thread takes what it read in a posted
    /// task, announcing what changed. Requests made while a read runs are
    /// served by one more read after it.
    void requestRead(bool list, bool active);

    /// Blocks until the reads asked for so far have run (tests).
    bool waitForReads(std::chrono::milliseconds timeout);

    /// How many times the client list was read (statistics, tests).
    quint64 reloadCount() const { return reloads_; }

    /// An application's snapshot built from the facts of its windows (pure;
    /// exposed for tests).
    static OmbryRunningApplication describe(qint32 pid, const QList<X11WindowFacts>& windows,
                                            const X11Atoms& atoms, XdgDesktopEntries& entries);

private:
    struct Application {
        OmbryRunningApplication snapshot;
        QList<xcb_window_t> windows;
    };

    /// What one read found: nothing where it was not asked for.
    struct Reading {
        std::optional<QList<X11WindowFacts>> clients;
        std::optional<xcb_window_t> activeWindow;
        /// The active window's own _NET_WM_PID, read when no listed window
        /// of the reading names it.
        std::optional<qint32> activePid;
    };
    static Reading read(X11QueryConnection& query, bool list, bool active);
    void apply(const Reading& reading, bool announceActive);
    void applyClients(const QList<X11WindowFacts>& facts);
    void applyActiveWindow(xcb_window_t window, std::optional<qint32> readPid, bool announce);
    void runReads();

    void handleEvent(const xcb_generic_event_t* event);
    static bool processExists(qint32 pid);

    X11Connection& connection_;
    X11QueryConnection& query_;
    X11SharedState& state_;
    SchedulerPort& scheduler_;
    XdgDesktopEntries entries_;
    int handlerKey_ = 0;
    std::unique_ptr<OmbryCoalescedTask> reloadTask_;
    quint64 reloads_ = 0;

    QList<qint32> launchOrder_;
    QHash<qint32, Application> applications_;
    QHash<xcb_window_t, qint32> windowOwners_;
    xcb_window_t activeWindow_ = XCB_WINDOW_NONE;
    std::optional<qint32> activePid_;
    /// Whether activePid_ was among the applications when last announced.
    bool activeKnown_ = false;

    mutable std::mutex snapshotMutex_;
    QHash<qint32, OmbryRunningApplication> snapshots_;

    std::map<ObserverToken, std::pair<Event, std::function<void()>>> observers_;
    ObserverToken nextToken_ = 1;

    /// What the worker is to read next; whether it runs (under readsMutex_).
    std::mutex readsMutex_;
    bool listWanted_ = false;
    bool activeWanted_ = false;
    bool reading_ = false;
    /// Alive while this object is: tasks posted by the worker check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    /// Last: stopped (and joined) first.
    std::unique_ptr<OmbrySerialQueue> reader_;
};
