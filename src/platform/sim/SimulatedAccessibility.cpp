/*
 * Passes accessibility calls on to the shared SimulatedWorld, which decides trust, waiting,
 * attribute values and action results. Nothing is cached here, so a change to the world shows at
 * the next call.
 */
#include "platform/sim/SimulatedAccessibility.h"

#include "platform/sim/SimulatedWorld.h"

// world must not be null: the methods use it unchecked.
SimulatedAccessibility::SimulatedAccessibility(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

bool SimulatedAccessibility::isProcessTrusted() const {
    return world_->isTrusted();
}

bool SimulatedAccessibility::mayWaitOnApplications() const {
    return world_->accessibilityMayWait();
}

// Unlike isProcessTrusted, this is not const, as it goes through the world's prompt.
bool SimulatedAccessibility::isProcessTrustedWithPrompt() {
    return world_->promptForTrust();
}

OmbryAXResult SimulatedAccessibility::copyAttribute(const OmbryAXElement& element,
                                                    const QString& attribute,
                                                    double timeoutSeconds) {
    return world_->copyAttribute(element, attribute, timeoutSeconds);
}

OmbryAXError SimulatedAccessibility::performAction(const OmbryAXElement& element,
                                                   const QString& action, double timeoutSeconds) {
    return world_->performAction(element, action, timeoutSeconds);
}
