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
#include "values/OmbrySetupProblem.h"

#include <QString>

#include <functional>
#include <optional>

class ToolkitWindowPort;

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

/// A backend: owns one implementation of every port and the connection to
/// the window system they share.
class OmbryPlatformBackend {
public:
    virtual ~OmbryPlatformBackend() = default;

    /// The ports of this backend; valid as long as the backend lives.
    virtual OmbryPlatform platform() = 0;

    /// Starts reading the window system's events on the Qt event loop; call
    /// once, after the QCoreApplication exists. onLost runs once, on the main
    /// thread, when the window system goes away.
    virtual void startEvents(std::function<void()> onLost) = 0;

    /// Whether the window system is gone, asked with a round trip; for when
    /// something else ends the process first (the toolkit's own connection
    /// noticing, say) and the reason still has to be told.
    virtual bool displayLost() = 0;

    /// What keeps this backend from seeing the windows, for a line the
    /// user can act on (a desktop's helper not enabled, say); nothing when
    /// nothing does. Shown by `status` and the panel.
    virtual std::optional<OmbrySetupProblem> setupProblem() const { return std::nullopt; }

    /// Installs onChange, called on the main thread after setupProblem()
    /// changed (the helper was switched on, say). Backends whose answer
    /// never changes never call it.
    virtual void setSetupProblemHandler(std::function<void()> onChange) { (void)onChange; }

    /// Where the toolkit's own windows (the panel) can only be placed
    /// through this backend's connection to the window system, the port
    /// that does it; null where the interface picks its own. Lives as long
    /// as the backend.
    virtual ToolkitWindowPort* toolkitWindows() { return nullptr; }
};
