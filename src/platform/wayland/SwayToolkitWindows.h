#pragma once

// The toolkit's windows on sway: as on any Wayland compositor (always
// composited, no blur request, no desktops to move between), and windows
// that must sit at the top right are moved there over sway's IPC, since the
// toolkit's own move() has no effect on a Wayland toplevel.

#include "platform/OmbrySerialQueue.h"
#include "platform/ToolkitWindowPort.h"

#include <memory>

class SwayIpcClient;

class SwayToolkitWindows final : public ToolkitWindowPort {
public:
    /// Talks to sway at socketPath (SWAYSOCK).
    explicit SwayToolkitWindows(const QString& socketPath);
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
    OmbrySerialQueue queue_;
};
