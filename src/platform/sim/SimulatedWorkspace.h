/*
 * Declares the adapter through which code written for the workspace interface reads and drives the
 * simulated desktop. State, observers and request logs live in the world, so adapters sharing one
 * world see the same desktop.
 */
#pragma once

// The workspace port over the simulated desktop.

#include "platform/WorkspacePort.h"

#include <memory>

class SimulatedWorld;

class SimulatedWorkspace final : public WorkspacePort {
public:
    explicit SimulatedWorkspace(std::shared_ptr<SimulatedWorld> world);

    std::optional<OmbryRunningApplication> frontmostApplication() const override;
    QList<OmbryRunningApplication> runningApplications() const override;
    std::optional<OmbryRunningApplication> runningApplication(qint32 pid) const override;
    qint32 currentProcessIdentifier() const override;
    bool activate(qint32 pid) override;
    bool activateWindow(qint32 pid, qint64 window) override;
    bool openUrl(const QUrl& url) override;
    // The token is the key for removeObserver(); callbacks run at a later scheduler pump, not
    // inside the call that caused the event.
    ObserverToken addObserver(Event event, std::function<void()> callback) override;
    void removeObserver(ObserverToken token) override;

private:
    std::shared_ptr<SimulatedWorld> world_;
};
