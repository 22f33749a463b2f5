/*
 * Builds the GNOME backend and carries events between its parts. makeGnomePlatform() reaches the
 * session bus, then Wayland, loads a first layout and creates the ports on top of it; platform()
 * hands these out by reference. Once startEvents() has run, a window signal from the bridge
 * refreshes the layout cache, whose change handler passes the old and new layout to the workspace
 * and the overlays. The extension coming or going runs through presenceChanged(), which also
 * renews the setup problem.
 */
#include "platform/wayland/GnomeDesktop.h"

#include "platform/QtScheduler.h"
#include "platform/desktop/SyslogLog.h"
#include "platform/desktop/XdgAutostartLoginItem.h"
#include "platform/wayland/GnomeOverlayWindows.h"
#include "platform/wayland/GnomeShellBridge.h"
#include "platform/wayland/GnomeShellCommands.h"
#include "platform/wayland/GnomeShellHotKey.h"
#include "platform/wayland/GnomeShellLayout.h"
#include "platform/wayland/SwayAccessibility.h"
#include "platform/wayland/SwayDesktop.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/SwayScreens.h"
#include "platform/wayland/SwayWindowList.h"
#include "platform/wayland/SwayWorkspace.h"
#include "platform/wayland/WaylandBell.h"
#include "platform/wayland/WaylandConnection.h"

GnomeDesktop::~GnomeDesktop() {
    // The backdrops and the grab before the bridge that undoes them.
    overlays_.reset();
    hotKey_.reset();
    // Users go before what they use: workspace_ holds a reference to layout_, overlays_ one to
    // wayland_, and the loader inside layout_ a plain pointer to the bridge. bridge_ itself goes
    // later, with the members destroyed after this body.
    workspace_.reset();
    layout_.reset();
    wayland_.reset();
}

// The references stay valid only as long as this object lives.
OmbryPlatform GnomeDesktop::platform() {
    return OmbryPlatform{*windowList_, *screens_,   *workspace_, *accessibility_, *overlays_,
                         *hotKey_,     *loginItem_, *bell_,      *log_,           *scheduler_};
}

bool GnomeDesktop::environmentOffersGnome() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return false;
    }
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Entries are compared whole and without regard to case: "ubuntu:GNOME" splits into "ubuntu"
    // and "GNOME", and the second matches.
    for (const QString& desktop : desktops) {
        if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool GnomeDesktop::displayLost() {
    return lost_ || wayland_->hasError();
}

void GnomeDesktop::startEvents(std::function<void()> onLost) {
    onLost_ = std::move(onLost);
    bridge_->onWindowsChanged = [this]() { layout_->refresh(); };
    bridge_->onPresenceChanged = [this](bool present) { presenceChanged(present); };
    wayland_->startEvents([this]() {
        // lost_ lets the loss be logged and reported once, however often the connection reports
        // it. It is set before onLost_ runs, so displayLost() is already true inside that handler.
        if (!lost_) {
            log_->log(QStringLiteral("[OMBRY] Wayland session ended: the connection broke"));
            lost_ = true;
            if (onLost_) {
                onLost_();
            }
        }
    });
    // Catches up with changes since the first load, when the bridge had no callbacks yet.
    layout_->refresh();
}

void GnomeDesktop::presenceChanged(bool present) {
    const std::optional<OmbrySetupProblem> before = problem_;
    // Also when it appears: the one the shell loaded may be older than the
    // one installed.
    problem_ = bridge_->problem();
    if (present) {
        hotKey_->extensionAppeared();
        overlays_->extensionAppeared();
    } else {
        hotKey_->extensionLeft();
    }
    if (present) {
        log_->log(QStringLiteral("[OMBRY] GNOME Shell extension %1 is answering (version %2).")
                      .arg(GnomeShellBridge::extensionUuid)
                      .arg(bridge_->extensionVersion().value_or(0)));
    }
    if (problem_) {
        log_->log(QStringLiteral("[OMBRY] %1").arg(problem_->english()));
    } else if (!present) {
        // Reached only when problem() found nothing to report although the extension left, for
        // instance because the bus connection itself is down.
        log_->log(QStringLiteral("[OMBRY] GNOME Shell extension %1 left the bus.")
                      .arg(GnomeShellBridge::extensionUuid));
    }
    layout_->refresh();
    // Comes last, so the handler finds the new problem_ in place, and is skipped when the problem
    // is the same as before.
    if (problem_ != before && onProblemChanged_) {
        onProblemChanged_();
    }
}

void GnomeDesktop::layoutChanged(const SwayLayout& before, const SwayLayout& after) {
    workspace_->layoutChanged(before, after);
    overlays_->layoutChanged(before, after);
}

std::unique_ptr<GnomeDesktop> makeGnomePlatform(QString* error) {
    // The constructor is private, so make_unique cannot call it; this function is a friend. On an
    // early return the half-built desktop is destroyed, and resetting its empty pointers does
    // nothing.
    std::unique_ptr<GnomeDesktop> desktop(new GnomeDesktop());
    desktop->scheduler_ = std::make_unique<QtScheduler>();
    desktop->log_ = std::make_unique<SyslogLog>();
    desktop->bridge_ = std::make_unique<GnomeShellBridge>();
    if (!desktop->bridge_->connected()) {
        if (error != nullptr) {
            *error = GnomeShellBridge::busProblem();
        }
        return nullptr;
    }
    desktop->wayland_ = WaylandConnection::open(error, false);
    if (!desktop->wayland_) {
        return nullptr;
    }
    desktop->problem_ = desktop->bridge_->problem();
    if (desktop->problem_) {
        desktop->log_->log(QStringLiteral("[OMBRY] %1").arg(desktop->problem_->english()));
    }
    desktop->commands_ = std::make_unique<GnomeShellCommands>(*desktop->bridge_);
    GnomeShellBridge* bridge = desktop->bridge_.get();
    // Without the extension there is nothing to see: an empty desktop, so
    // that nothing runs until it answers.
    desktop->layout_ = std::make_unique<SwayLayoutCache>(
        [bridge]() -> std::optional<SwayLayout> {
            if (const std::optional<QByteArray> json = bridge->windowsJson()) {
                return GnomeShellLayout::fromJson(*json);
            }
            // No answer has two meanings: an absent extension gives an empty layout, a present one
            // that failed to reply gives nullopt, so a missed reply is not taken for a desktop
            // without windows.
            return bridge->present() ? std::nullopt : std::optional<SwayLayout>(SwayLayout{});
        },
        *desktop->scheduler_);
    // Loaded before the change handler is set, because layoutChanged() needs workspace_ and
    // overlays_, which do not exist yet.
    desktop->layout_->loadNow();
    desktop->screens_ = std::make_unique<SwayScreens>(*desktop->layout_);
    desktop->windowList_ = std::make_unique<SwayWindowList>(*desktop->layout_);
    desktop->workspace_ = std::make_unique<SwayWorkspace>(*desktop->layout_, *desktop->commands_,
                                                          *desktop->scheduler_);
    desktop->layout_->setChangeHandler(
        [raw = desktop.get()](const SwayLayout& before, const SwayLayout& after) {
            raw->layoutChanged(before, after);
        });
    desktop->accessibility_ =
        std::make_unique<SwayAccessibility>(*desktop->layout_, *desktop->commands_);
    desktop->overlays_ = std::make_unique<GnomeOverlayWindows>(
        *desktop->wayland_, *desktop->bridge_, *desktop->layout_);
    desktop->hotKey_ = std::make_unique<GnomeShellHotKey>(*desktop->bridge_, *desktop->log_);
    desktop->loginItem_ = std::make_unique<XdgAutostartLoginItem>();
    desktop->bell_ = std::make_unique<WaylandBell>();
    return desktop;
}
