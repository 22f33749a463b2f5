#pragma once

// The window list from the compositor's layout tree: container ids as window
// numbers, app ids as owner names, front to back as the focus history orders
// them. Thread-safe. On sway it announces no changes (setChangeHandler
// answers false): sway sends no event when a floating window is moved, so
// callers keep asking. Where the layout's owner hears of every change (our
// KWin script reports each one), it announces them, and callers may sleep
// while nothing changes.

#include "platform/WindowListPort.h"

#include <functional>

class SchedulerPort;
class SwayLayoutCache;

class SwayWindowList final : public WindowListPort {
public:
    explicit SwayWindowList(const SwayLayoutCache& layout) : layout_(layout) {}

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;

    /// Announces changes from now on: the layout's owner calls
    /// layoutChanged() after every change. Main thread, before
    /// setChangeHandler is called.
    void announceChanges(SchedulerPort& scheduler) { scheduler_ = &scheduler; }
    /// False unless announceChanges() was called.
    bool setChangeHandler(std::function<void()> handler) override;
    /// The layout changed: the handler runs on a later turn of the main
    /// thread's loop (changes until then share that call). Main thread.
    void layoutChanged();

private:
    const SwayLayoutCache& layout_;
    SchedulerPort* scheduler_ = nullptr;
    std::function<void()> handler_;
    bool posted_ = false;
};
