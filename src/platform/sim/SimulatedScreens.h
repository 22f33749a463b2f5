#pragma once

// The screens port over the simulated desktop.

#include "platform/ScreenPort.h"

#include <memory>

class SimulatedWorld;

class SimulatedScreens final : public ScreenPort {
public:
    explicit SimulatedScreens(std::shared_ptr<SimulatedWorld> world);
    QList<OmbryScreen> screens() const override;

private:
    std::shared_ptr<SimulatedWorld> world_;
};
