#pragma once

// The backend for GNOME Shell on Wayland. GNOME gives clients no way to see
// other windows or to stack beside them, so our shell extension is the
// bridge (GnomeShellBridge): window facts and activation through it feed the
// Wayland ports shared with the sway backend; the backdrops are toplevels
// the extension keeps below the locked window with the shell's blur
// (GnomeOverlayWindow); the shortcut is grabbed in the shell.
//
// When the extension does not answer (installed but not enabled, installed
// after login, missing) the backend still starts but sees no windows, so
// nothing runs; setupProblem() says what to do, and when the extension
// appears on the bus the windows follow.

#include "platform/OmbryPlatform.h"

#include <QString>

#include <functional>
#include <memory>

class GnomeOverlayWindows;
class GnomeShellBridge;
class GnomeShellCommands;
class GnomeShellHotKey;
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
class XdgAutostartLoginItem;

class GnomeDesktop final : public OmbryPlatformBackend {
public:
    ~GnomeDesktop() override;

    OmbryPlatform platform() override;
    void startEvents(std::function<void()> onLost) override;
    bool displayLost() override;
    std::optional<OmbrySetupProblem> setupProblem() const override { return problem_; }
    void setSetupProblemHandler(std::function<void()> onChange) override {
        onProblemChanged_ = std::move(onChange);
    }

    /// Whether this looks like a GNOME session on Wayland: WAYLAND_DISPLAY
    /// is set and XDG_CURRENT_DESKTOP names GNOME.
    static bool environmentOffersGnome();

private:
    friend std::unique_ptr<GnomeDesktop> makeGnomePlatform(QString* error);
    GnomeDesktop() = default;
    void layoutChanged(const SwayLayout& before, const SwayLayout& after);
    void presenceChanged(bool present);

    std::unique_ptr<QtScheduler> scheduler_;
    std::unique_ptr<SyslogLog> log_;
    std::unique_ptr<GnomeShellBridge> bridge_;
    std::unique_ptr<GnomeShellCommands> commands_;
    std::unique_ptr<SwayLayoutCache> layout_;
    std::unique_ptr<WaylandConnection> wayland_;
    std::unique_ptr<SwayScreens> screens_;
    std::unique_ptr<SwayWindowList> windowList_;
    std::unique_ptr<SwayWorkspace> workspace_;
    std::unique_ptr<SwayAccessibility> accessibility_;
    std::unique_ptr<GnomeOverlayWindows> overlays_;
    std::unique_ptr<GnomeShellHotKey> hotKey_;
    std::unique_ptr<XdgAutostartLoginItem> loginItem_;
    std::unique_ptr<SystemBellPort> bell_;
    std::function<void()> onLost_;
    std::optional<OmbrySetupProblem> problem_;
    std::function<void()> onProblemChanged_;
    bool lost_ = false;
};

/// Reaches the session bus and the Wayland compositor and builds the
/// backend; nothing, with the reason in error, when either cannot be used.
/// Main thread.
std::unique_ptr<GnomeDesktop> makeGnomePlatform(QString* error = nullptr);
