#pragma once

// The toolkit windows of the simulated desktop: a compositor switched on and
// off by the test, blur offered or not, and every request recorded.

#include "platform/ToolkitWindowPort.h"

#include <QList>

class SimulatedToolkitWindows final : public ToolkitWindowPort {
public:
    bool compositorRunning() const override { return compositorRunning_; }
    bool requestBlurBehind(quintptr windowId) override;
    void moveToCurrentDesktop(quintptr windowId) override { movedToCurrentDesktop_ << windowId; }
    /// Places nothing: the toolkit's own move() holds, as on X11.
    bool anchorTopRight(const QString& /*title*/, QSize /*size*/, int /*margin*/) override {
        return false;
    }

    /// Starts or stops the compositor (running at first).
    void setCompositorRunning(bool running) { compositorRunning_ = running; }
    /// Whether blur-behind requests can be made (yes at first).
    void setBlurOffered(bool offered) { blurOffered_ = offered; }

    /// The windows blur was asked for, in order (only requests that could be
    /// made).
    const QList<quintptr>& blurRequests() const { return blurRequests_; }
    /// The windows moved to the current desktop, in order.
    const QList<quintptr>& movedToCurrentDesktop() const { return movedToCurrentDesktop_; }

private:
    bool compositorRunning_ = true;
    bool blurOffered_ = true;
    QList<quintptr> blurRequests_;
    QList<quintptr> movedToCurrentDesktop_;
};
