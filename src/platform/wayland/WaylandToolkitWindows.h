#pragma once

// The toolkit's windows on a Wayland compositor (and on any other platform
// Qt draws on that is not X11): the compositor always composites, offers no
// blur request Qt lets us make, and no client may move its windows between
// workspaces.

#include "platform/ToolkitWindowPort.h"

class WaylandToolkitWindows final : public ToolkitWindowPort {
public:
    bool compositorRunning() const override { return true; }
    bool requestBlurBehind(quintptr /*windowId*/) override { return false; }
    void moveToCurrentDesktop(quintptr /*windowId*/) override {}
    bool anchorTopRight(const QString& /*title*/, QSize /*size*/, int /*margin*/) override {
        return false;
    }
};
