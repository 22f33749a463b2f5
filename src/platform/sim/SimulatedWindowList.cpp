/*
 * Forwards list queries and the change handler to the shared world.
 */
#include "platform/sim/SimulatedWindowList.h"

#include "platform/sim/SimulatedWorld.h"

SimulatedWindowList::SimulatedWindowList(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

std::optional<QList<OmbryWindowListRow>>
SimulatedWindowList::copyWindowList(Options options) const {
    // Tested first, so a failing query does not add to the world's query counts.
    if (world_->windowListFails()) {
        return std::nullopt;
    }
    return world_->windowList(options);
}

bool SimulatedWindowList::setChangeHandler(std::function<void()> handler) {
    world_->setChangeHandler(std::move(handler));
    return true;
}
