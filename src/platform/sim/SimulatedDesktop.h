#pragma once

// A whole desktop in memory: every port of OmbryPlatform implemented over one
// SimulatedWorld, with virtual time. Tests build a scenario through world()
// (applications, windows, screens, trust, window-manager answers), run the
// engine on platform(), and move time with advance() or wait for work from
// serial queues with runUntil().
//
// At construction there is one 1920 × 1080 screen, this application runs
// (pid SimulatedWorld::ownPID, accessory), nothing is in front, and the
// process is trusted for accessibility.
//
// Everything that uses its ports (controller, coordinators, sampler, raiser)
// must be destroyed before the desktop: their serial queues post to its
// scheduler.

#include "platform/OmbryPlatform.h"
#include "platform/sim/SimulatedAccessibility.h"
#include "platform/sim/SimulatedBell.h"
#include "platform/sim/SimulatedHotKey.h"
#include "platform/sim/SimulatedLog.h"
#include "platform/sim/SimulatedLoginItem.h"
#include "platform/sim/SimulatedOverlayWindow.h"
#include "platform/sim/SimulatedOverlayWindows.h"
#include "platform/sim/SimulatedScheduler.h"
#include "platform/sim/SimulatedScreens.h"
#include "platform/sim/SimulatedWindowList.h"
#include "platform/sim/SimulatedWorkspace.h"
#include "platform/sim/SimulatedWorld.h"

#include <memory>

class SimulatedDesktop final : public OmbryPlatformBackend {
public:
    SimulatedDesktop();

    OmbryPlatform platform() override;

    /// Remembers onLost for loseDisplay(); the simulated world has no events
    /// of its own to read.
    void startEvents(std::function<void()> onLost) override;
    bool displayLost() override { return displayLost_; }

    /// The window system goes away: displayLost() turns true and the
    /// handler given to startEvents (if any) runs once.
    void loseDisplay();

    SimulatedWorld& world() { return *world_; }
    SimulatedScheduler& scheduler() { return scheduler_; }
    SimulatedHotKey& hotKey() { return hotKey_; }
    SimulatedLoginItem& loginItem() { return loginItem_; }
    SimulatedBell& bell() { return bell_; }
    SimulatedLog& log() { return log_; }
    SimulatedOverlayWindows& overlayFactory() { return overlays_; }
    SimulatedWindowList& windowListPort() { return windowList_; }
    SimulatedWorkspace& workspacePort() { return workspace_; }
    SimulatedAccessibility& accessibilityPort() { return accessibility_; }
    SimulatedScreens& screenPort() { return screens_; }

    // Time, forwarded to the scheduler.
    void advance(double seconds) { scheduler_.advance(seconds); }
    int runPending() { return scheduler_.runPending(); }
    bool runUntil(const std::function<bool()>& predicate,
                  std::chrono::milliseconds realTimeout = std::chrono::seconds(10)) {
        return scheduler_.runUntil(predicate, realTimeout);
    }
    OmbryTime now() const { return scheduler_.now(); }

    /// Live overlay windows, in creation order.
    QList<SimulatedOverlayWindow*> overlayWindows() const { return world_->overlays(); }

private:
    std::function<void()> onDisplayLost_;
    bool displayLost_ = false;
    SimulatedScheduler scheduler_;
    std::shared_ptr<SimulatedWorld> world_;
    SimulatedWindowList windowList_;
    SimulatedScreens screens_;
    SimulatedWorkspace workspace_;
    SimulatedAccessibility accessibility_;
    SimulatedOverlayWindows overlays_;
    SimulatedHotKey hotKey_;
    SimulatedLoginItem loginItem_;
    SimulatedBell bell_;
    SimulatedLog log_;
};

/// A fresh simulated desktop (see SimulatedDesktop).
std::unique_ptr<SimulatedDesktop> makeSimulatedPlatform();
