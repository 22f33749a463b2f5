#pragma once

// The window list from the compositor's layout tree: container ids as window
// numbers, app ids as owner names, front to back as the focus history orders
// them. Thread-safe.

#include "platform/WindowListPort.h"

#include <memory>

class SchedulerPort;
class SwayLayoutCache;

class SwayWindowList final : public WindowListPort {
public:
    /// With a scheduler, changes are announced (setChangeHandler).
    explicit SwayWindowList(const SwayLayoutCache& layout, SchedulerPort* scheduler = nullptr)
        : layout_(layout), scheduler_(scheduler) {}

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;
    bool setChangeHandler(std::function<void()> handler) override;

    /// The layout changed: announces it to the change handler, from a task
    /// of its own. Main thread.
    void layoutChanged();

private:
    const SwayLayoutCache& layout_;
    SchedulerPort* scheduler_;
    std::function<void()> changeHandler_;
    /// Shared with the posted announcement, which does nothing once this
    /// list is gone; true while one is posted.
    std::shared_ptr<bool> announcing_ = std::make_shared<bool>(false);
};
