/*
 * Declares an accessibility port that keeps no state of its own beyond a shared hold on the
 * simulated world.
 */
#pragma once

// The accessibility port over the simulated desktop.

#include "platform/AccessibilityPort.h"

#include <memory>

class SimulatedWorld;

class SimulatedAccessibility final : public AccessibilityPort {
public:
    explicit SimulatedAccessibility(std::shared_ptr<SimulatedWorld> world);

    bool isProcessTrusted() const override;
    bool isProcessTrustedWithPrompt() override;
    OmbryAXResult copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                double timeoutSeconds) override;
    OmbryAXError performAction(const OmbryAXElement& element, const QString& action,
                               double timeoutSeconds) override;
    bool mayWaitOnApplications() const override;

private:
    // Shared with the other users of the world, and keeps it alive as long as this port exists.
    std::shared_ptr<SimulatedWorld> world_;
};
