#pragma once

// The workspace on X11. An application is a process owning managed client
// windows (_NET_CLIENT_LIST); the front application owns the active window
// (_NET_ACTIVE_WINDOW). Launch, termination and activation are learnt from
// PropertyNotify on the root window; a changed client list is re-read at most
// once per kReloadInterval however fast clients come and go. Identifiers come from the
// desktop-entry id a window names (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE), else WM_CLASS;
// names from the desktop entry, else the window class.

#include "platform/OmbryCoalescedTask.h"
#include "platform/WorkspacePort.h"
#include "platform/desktop/XdgDesktopEntries.h"
#include "platform/x11/X11WindowFacts.h"

#include <QHash>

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

    /// Re-reads the client list and the applications now.
    void reload();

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

    void handleEvent(const xcb_generic_event_t* event);
    void readActiveWindow(bool announce);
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
};
