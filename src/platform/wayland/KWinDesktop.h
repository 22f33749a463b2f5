#pragma once

// The Wayland backend for KDE Plasma (KWin): window facts and requests go
// through our KWin script (KWinScript, KWinScriptBridge), kept in the same
// layout cache the sway backend uses, so that the window list, workspace,
// screens and raising are shared with it; the compatibility backdrop is the
// same layer surface, the stationary one a toplevel of ours
// (KWinBackdropWindow), both blurred behind by KWin while its blur effect is
// loaded; the shortcut goes through kglobalaccel. Quitting unloads the
// script and the shortcut, leaving KWin as it was.

#include "platform/OmbryPlatform.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class KGlobalAccelHotKey;
class KWinBackdropWindow;
class KWinScript;
class KWinScriptBridge;
class KWinToolkitWindows;
class KWinWindowRule;
class QtScheduler;
class SystemBellPort;
class SwayAccessibility;
class SwayLayoutCache;
struct SwayLayout;
class SwayScreens;
class SwayWindowList;
class SwayWorkspace;
class SyslogLog;
class WaylandConnection;
class WaylandOverlayWindows;
class XdgAutostartLoginItem;

class KWinDesktop final : public OmbryPlatformBackend {
public:
    ~KWinDesktop() override;

    OmbryPlatform platform() override;
    void startEvents(std::function<void()> onLost) override;
    bool displayLost() override;

    /// Whether the environment says this is a Plasma Wayland session:
    /// WAYLAND_DISPLAY is set and XDG_CURRENT_DESKTOP names KDE (or
    /// KDE_FULL_SESSION is set). Needs no connection.
    static bool environmentSaysKWin();

    /// Whether KWin answers on the session bus (needs the application
    /// object).
    static bool kwinOnSessionBus();

    /// The panel is placed through our script.
    ToolkitWindowPort* toolkitWindows() override;

private:
    friend std::unique_ptr<KWinDesktop> makeKWinPlatform(QString* error);
    KWinDesktop() = default;
    void layoutChanged(const SwayLayout& before, const SwayLayout& after);
    /// KWin reported the window with this number active.
    void backdropActivated(qint64 number);
    /// Makes sure KWin blurs behind our surfaces when the user's KWin
    /// configuration has the blur effect on (loading it for this session
    /// only when KWin did not); else tells the overlays why not.
    void setUpBlur();
    /// KWin's blur came or went while we run: every backdrop repaints.
    void blurChanged();

    std::unique_ptr<QtScheduler> scheduler_;
    std::unique_ptr<SyslogLog> log_;
    std::unique_ptr<KWinScriptBridge> bridge_;
    std::unique_ptr<KWinScript> script_;
    std::unique_ptr<KWinWindowRule> rule_;
    std::unique_ptr<SwayLayoutCache> layout_;
    std::unique_ptr<WaylandConnection> wayland_;
    std::unique_ptr<SwayScreens> screens_;
    std::unique_ptr<SwayWindowList> windowList_;
    std::unique_ptr<SwayWorkspace> workspace_;
    std::unique_ptr<SwayAccessibility> accessibility_;
    std::unique_ptr<WaylandOverlayWindows> overlays_;
    /// The stationary backdrops alive.
    std::shared_ptr<QList<KWinBackdropWindow*>> backdrops_ =
        std::make_shared<QList<KWinBackdropWindow*>>();
    std::unique_ptr<KGlobalAccelHotKey> hotKey_;
    std::unique_ptr<KWinToolkitWindows> toolkitWindows_;
    std::unique_ptr<XdgAutostartLoginItem> loginItem_;
    std::unique_ptr<SystemBellPort> bell_;
    std::function<void()> onLost_;
    bool lost_ = false;
    /// The blur effect was loaded by us, and is unloaded at quit.
    bool blurLoadedByUs_ = false;
};

/// Connects to KWin over the session bus and $WAYLAND_DISPLAY, loads the
/// script and waits for its first report; nothing, with the reason in
/// error, when any of it fails. Main thread, after the application object
/// exists.
std::unique_ptr<KWinDesktop> makeKWinPlatform(QString* error = nullptr);
