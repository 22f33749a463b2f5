/*
 * Wires the simulated ports to one world and one scheduler, and plays the loss of the display.
 */
#include "platform/sim/SimulatedDesktop.h"

// Members are built in declaration order: the scheduler before the world that uses it, the world
// before its ports.
SimulatedDesktop::SimulatedDesktop()
    : world_(std::make_shared<SimulatedWorld>(scheduler_)), windowList_(world_), screens_(world_),
      workspace_(world_), accessibility_(world_), overlays_(world_) {}

OmbryPlatform SimulatedDesktop::platform() {
    return OmbryPlatform{windowList_, screens_,   workspace_, accessibility_, overlays_,
                         hotKey_,     loginItem_, bell_,      log_,           scheduler_};
}

std::unique_ptr<SimulatedDesktop> makeSimulatedPlatform() {
    return std::make_unique<SimulatedDesktop>();
}

void SimulatedDesktop::startEvents(std::function<void()> onLost) {
    onDisplayLost_ = std::move(onLost);
}

void SimulatedDesktop::loseDisplay() {
    if (displayLost_) {
        return;
    }
    // Set before the handler runs, so the handler sees the loss and a nested call returns at once.
    displayLost_ = true;
    if (onDisplayLost_) {
        onDisplayLost_();
    }
}
