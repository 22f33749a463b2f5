#pragma once

// The window list from the compositor's layout tree: container ids as window
// numbers, app ids as owner names, front to back as the focus history orders
// them. Thread-safe. It announces no changes (setChangeHandler answers
// false): sway sends no event when a floating window is moved, so callers
// keep asking.

#include "platform/WindowListPort.h"

class SwayLayoutCache;

class SwayWindowList final : public WindowListPort {
public:
    explicit SwayWindowList(const SwayLayoutCache& layout) : layout_(layout) {}

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;

private:
    const SwayLayoutCache& layout_;
};
