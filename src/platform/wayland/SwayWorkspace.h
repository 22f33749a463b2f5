#pragma once

// The workspace from the compositor's layout: an application is a process
// with windows in the tree, the front application owns the focused window,
// activation focuses the application's most recent window through an IPC
// command sent from a serial queue. Events are derived from successive
// layouts (see layoutChanged). Main thread unless a method says otherwise.

#include "platform/OmbrySerialQueue.h"
#include "platform/WorkspacePort.h"
#include "platform/wayland/SwayLayout.h"

#include <QHash>

#include <map>
#include <mutex>

class SchedulerPort;
class WindowFocusCommands;
class SwayLayoutCache;
class XdgDesktopEntries;

class SwayWorkspace final : public WorkspacePort {
public:
    SwayWorkspace(const SwayLayoutCache& layout, WindowFocusCommands& commands,
                  SchedulerPort& scheduler);
    ~SwayWorkspace() override;

    std::optional<OmbryRunningApplication> frontmostApplication() const override;
    QList<OmbryRunningApplication> runningApplications() const override;
    /// Thread-safe.
    std::optional<OmbryRunningApplication> runningApplication(qint32 pid) const override;
    qint32 currentProcessIdentifier() const override;
    bool activate(qint32 pid) override;
    bool openUrl(const QUrl& url) override;
    ObserverToken addObserver(Event event, std::function<void()> callback) override;
    void removeObserver(ObserverToken token) override;

    /// Announces what changed between two layouts: the focused window's
    /// process (activation), processes that gained their first window
    /// (launch) or lost their last (termination), outputs (screens).
    void layoutChanged(const SwayLayout& before, const SwayLayout& after);

    /// Runs task (a request to the compositor) on the serial queue that
    /// sends the focus requests; returns at once.
    void enqueue(std::function<void()> task);

    /// Announces event to its observers (on a later turn of the main loop).
    void notify(Event event);

private:
    OmbryRunningApplication application(const SwayLayout& layout, qint32 pid) const;
    void remember(const SwayLayout& layout);

    const SwayLayoutCache& layout_;
    WindowFocusCommands& commands_;
    SchedulerPort& scheduler_;
    OmbrySerialQueue commandQueue_;
    std::unique_ptr<XdgDesktopEntries> entries_;
    std::map<ObserverToken, std::pair<Event, std::function<void()>>> observers_;
    ObserverToken nextToken_ = 1;
    /// Processes in the order their first window appeared.
    QList<qint32> launchOrder_;
    mutable std::mutex namesMutex_;
    mutable QHash<QString, std::optional<QString>> names_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
