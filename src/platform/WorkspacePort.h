#pragma once

// The workspace port: running applications, the front application,
// activation, and the workspace's notifications.

#include "platform/OmbryRunningApplication.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class WorkspacePort {
public:
    enum class Event {
        /// Another application came to the front.
        didActivateApplication,
        /// An application started.
        didLaunchApplication,
        /// An application quit.
        didTerminateApplication,
        /// Screens were added, removed, moved or resized.
        didChangeScreenParameters,
    };

    /// Identifies an observer registration; 0 is never handed out.
    using ObserverToken = quint64;

    virtual ~WorkspacePort() = default;

    /// The application in front (owning the active window), or nothing.
    /// Main thread.
    virtual std::optional<OmbryRunningApplication> frontmostApplication() const = 0;

    /// Every running application the workspace knows, in its own stable order
    /// (launch order). Main thread.
    virtual QList<OmbryRunningApplication> runningApplications() const = 0;

    /// The running application with this process identifier, or nothing.
    /// Thread-safe.
    virtual std::optional<OmbryRunningApplication> runningApplication(qint32 pid) const = 0;

    /// This process's identifier, the owner of our own overlay windows.
    virtual qint32 currentProcessIdentifier() const = 0;

    /// Asks for the application to come to the front, with its windows above
    /// the others' (activate ignoring other applications). Returns whether
    /// the request could be made; the window manager may still refuse it.
    /// Main thread.
    virtual bool activate(qint32 pid) = 0;

    /// The same, for a caller that has just seen window (of pid) shown in
    /// the window list: a backend that can ask for one window to become
    /// active (in front of its application's others) does so at once and
    /// returns true; otherwise it asks for the application as activate()
    /// does and returns false, and bringing that window in front of the
    /// application's others is left to the caller. Main thread.
    virtual bool activateWindow(qint32 pid, qint64 window) {
        static_cast<void>(window);
        activate(pid);
        return false;
    }

    /// Opens url with the desktop's handler; returns whether the request
    /// could be handed over. Main thread.
    virtual bool openUrl(const QUrl& url) = 0;

    /// Calls callback on the main thread after every event of this kind,
    /// until removed. Callbacks run outside the event source's own delivery.
    virtual ObserverToken addObserver(Event event, std::function<void()> callback) = 0;

    /// Ends a registration; unknown tokens are ignored.
    virtual void removeObserver(ObserverToken token) = 0;
};
