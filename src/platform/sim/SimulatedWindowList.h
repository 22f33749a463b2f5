/*
 * Declares the adapter from the window list interface to the shared world, which it keeps alive; a
 * failed query yields no value, not an empty list.
 */
#pragma once

// The window list port over the simulated desktop.

#include "platform/WindowListPort.h"

#include <memory>

class SimulatedWorld;

class SimulatedWindowList final : public WindowListPort {
public:
    explicit SimulatedWindowList(std::shared_ptr<SimulatedWorld> world);
    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;
    bool setChangeHandler(std::function<void()> handler) override;

private:
    std::shared_ptr<SimulatedWorld> world_;
};
