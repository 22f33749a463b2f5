#pragma once

// One application of the simulated desktop.

#include "platform/OmbryRunningApplication.h"

struct SimulatedApplication {
    OmbryRunningApplication info;
    /// Every accessibility query to this application times out.
    bool hung = false;
};
