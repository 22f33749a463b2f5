#pragma once

// The toolkit's windows on sway: as on any Wayland compositor (always
// composited, no blur request, no desktops to move between), and windows
// that must sit at the top right are moved there over sway's IPC, since the
// toolkit's own move() has no effect on a Wayland toplevel.

#include "platform/OmbrySerialQueue.h"
#include "platform/ToolkitWindowPort.h"

#include <functional>
#include <memory>

class SwayIpcClient;

class SwayToolkitWindows final : public ToolkitWindowPort {
public:
    /// Talks to sway at socketPath (SWAYSOCK). placed, when given, runs on
    /// the worker after sway moved a window: sway announces no event for a
    /// floating window's new position, so whoever keeps the layout has to
    /// read it again.
    explicit SwayToolkitWindows(const QString& socketPath, std::function<void()> placed = {});
    ~SwayToolkitWindows() override;

    bool compositorRunning() const override { return true; }
    bool requestBlurBehind(quintptr /*windowId*/) override { return false; }
    void moveToCurrentDesktop(quintptr /*windowId*/) override {}

    /// Queues the move: the window is mapped some milliseconds after show(),
    /// so the worker asks again (every 25 ms, for up to two seconds) until
    /// sway finds it. Never blocks the caller.
    bool anchorTopRight(const QString& title, QSize size, int margin) override;

private:
    std::shared_ptr<SwayIpcClient> ipc_;
    std::function<void()> placed_;
    OmbrySerialQueue queue_;
};
