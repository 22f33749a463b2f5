#pragma once

// Every port the core talks through, handed to the controller as one value.
// The ports are owned by the backend (OmbryPlatformBackend) and outlive every
// user of this struct.

#include "platform/AccessibilityPort.h"
#include "platform/HotKeyPort.h"
#include "platform/LoginItemPort.h"
#include "platform/OverlayWindowPort.h"
#include "platform/SchedulerPort.h"
#include "platform/ScreenPort.h"
#include "platform/SystemBellPort.h"
#include "platform/SystemLogPort.h"
#include "platform/WindowListPort.h"
#include "platform/WorkspacePort.h"

struct OmbryPlatform {
    WindowListPort& windowList;
    ScreenPort& screens;
    WorkspacePort& workspace;
    AccessibilityPort& accessibility;
    OverlayWindowPort& overlays;
    HotKeyPort& hotKey;
    LoginItemPort& loginItem;
    SystemBellPort& bell;
    SystemLogPort& log;
    SchedulerPort& scheduler;
};

/// A backend: owns one implementation of every port.
class OmbryPlatformBackend {
public:
    virtual ~OmbryPlatformBackend() = default;

    /// The ports of this backend; valid as long as the backend lives.
    virtual OmbryPlatform platform() = 0;
};
