/*
 * Translates workspace calls into calls on the shared world and keeps no state of its own.
 */
#include "platform/sim/SimulatedWorkspace.h"

#include "platform/sim/SimulatedWorld.h"

SimulatedWorkspace::SimulatedWorkspace(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

std::optional<OmbryRunningApplication> SimulatedWorkspace::frontmostApplication() const {
    const auto pid = world_->frontmostPID();
    // The front pid may have no application entry, since windows can be opened for any pid; the
    // lookup then gives no value too.
    return pid ? world_->application(*pid) : std::nullopt;
}

QList<OmbryRunningApplication> SimulatedWorkspace::runningApplications() const {
    return world_->applications();
}

std::optional<OmbryRunningApplication> SimulatedWorkspace::runningApplication(qint32 pid) const {
    return world_->application(pid);
}

qint32 SimulatedWorkspace::currentProcessIdentifier() const {
    return SimulatedWorld::ownPID;
}

bool SimulatedWorkspace::activate(qint32 pid) {
    // True means the request was made, even if the world is set to refuse activation.
    return world_->requestActivation(pid);
}

bool SimulatedWorkspace::activateWindow(qint32 pid, qint64 window) {
    // True only if the world activates single windows and this one belongs to pid.
    return world_->requestWindowActivation(pid, window);
}

bool SimulatedWorkspace::openUrl(const QUrl& url) {
    return world_->openUrl(url);
}

WorkspacePort::ObserverToken SimulatedWorkspace::addObserver(Event event,
                                                             std::function<void()> callback) {
    return world_->addObserver(event, std::move(callback));
}

void SimulatedWorkspace::removeObserver(ObserverToken token) {
    world_->removeObserver(token);
}
