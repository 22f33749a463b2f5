/*
 * Answers the screens query straight from the shared world, which holds the list.
 */
#include "platform/sim/SimulatedScreens.h"

#include "platform/sim/SimulatedWorld.h"

SimulatedScreens::SimulatedScreens(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

QList<OmbryScreen> SimulatedScreens::screens() const {
    return world_->screens();
}
