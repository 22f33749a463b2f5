#pragma once

// The Wayland backend for compositors that speak sway's IPC and offer the
// layer shell: the window list, the workspace, window facts and raising
// from the IPC; the compatibility backdrop as layer surfaces on our own
// Wayland connection. The stationary backdrop is not available here.

#include "platform/OmbryPlatform.h"
#include "platform/SystemBellPort.h"

#include <QString>

#include <functional>
#include <memory>

class CompositorHotKey;
class QtScheduler;
class SwayAccessibility;
class SwayEventStream;
class SwayIpcClient;
class SwayLayoutCache;
struct SwayLayout;
class SwayScreens;
class SwayToolkitWindows;
class SwayWindowList;
class SwayWorkspace;
class SyslogLog;
class WaylandConnection;
class WaylandOverlayWindows;
class XdgAutostartLoginItem;

/// A bell that makes no sound (WaylandBell plays the alert on Wayland).
class SilentBell final : public SystemBellPort {
public:
    void beep() override {}
};

class SwayDesktop final : public OmbryPlatformBackend {
public:
    ~SwayDesktop() override;

    OmbryPlatform platform() override;

    /// Reads the IPC events and the Wayland connection; "lost" is the
    /// compositor going away.
    void startEvents(std::function<void()> onLost) override;
    bool displayLost() override;

    /// Whether the environment names a compositor this backend can try:
    /// WAYLAND_DISPLAY and SWAYSOCK are set.
    static bool environmentOffersSway();

    /// The panel is moved over the IPC, and the layout read again after.
    ToolkitWindowPort* toolkitWindows() override;

private:
    friend std::unique_ptr<SwayDesktop> makeSwayPlatform(QString* error);
    SwayDesktop() = default;
    void layoutChanged(const SwayLayout& before, const SwayLayout& after);

    std::unique_ptr<QtScheduler> scheduler_;
    std::unique_ptr<SyslogLog> log_;
    std::unique_ptr<SwayIpcClient> ipc_;
    std::unique_ptr<SwayLayoutCache> layout_;
    std::unique_ptr<SwayEventStream> events_;
    std::unique_ptr<WaylandConnection> wayland_;
    std::unique_ptr<SwayScreens> screens_;
    std::unique_ptr<SwayWindowList> windowList_;
    std::unique_ptr<SwayWorkspace> workspace_;
    std::unique_ptr<SwayAccessibility> accessibility_;
    std::unique_ptr<WaylandOverlayWindows> overlays_;
    std::unique_ptr<CompositorHotKey> hotKey_;
    std::unique_ptr<XdgAutostartLoginItem> loginItem_;
    std::unique_ptr<SystemBellPort> bell_;
    std::unique_ptr<SwayToolkitWindows> toolkitWindows_;
    std::function<void()> onLost_;
    bool lost_ = false;
};

/// Connects to $SWAYSOCK and $WAYLAND_DISPLAY and builds the backend;
/// nothing, with the reason in error, when either cannot be used. Main
/// thread; the scheduler runs on this thread's Qt event loop.
std::unique_ptr<SwayDesktop> makeSwayPlatform(QString* error = nullptr);
