#pragma once

// The system bell of the simulated desktop: counts rings.

#include "platform/SystemBellPort.h"

#include <atomic>

class SimulatedBell final : public SystemBellPort {
public:
    void beep() override { ++count_; }
    int beepCount() const { return count_; }

private:
    std::atomic<int> count_{0};
};
