#pragma once

// The toolkit's windows on KWin: always composited, and a window that must
// sit at the top right is put there by our KWin script, since a Wayland
// client cannot place its own toplevel. Where it goes is decided here
// (KWinPanelPlacement) from the outputs the script reported and the pointer
// position it answers with; the script only sets the frame. Main thread.

#include "platform/ToolkitWindowPort.h"

class KWinScriptBridge;
class SwayLayoutCache;

class KWinToolkitWindows final : public ToolkitWindowPort {
public:
    KWinToolkitWindows(KWinScriptBridge& bridge, const SwayLayoutCache& layout)
        : bridge_(bridge), layout_(layout) {}

    bool compositorRunning() const override { return true; }
    bool requestBlurBehind(quintptr /*windowId*/) override { return false; }
    void moveToCurrentDesktop(quintptr /*windowId*/) override {}

    /// Asks the script for the pointer, then for the window's frame once
    /// KWin reports the window. Never blocks.
    bool anchorTopRight(const QString& title, QSize size, int margin) override;

private:
    KWinScriptBridge& bridge_;
    const SwayLayoutCache& layout_;
};
