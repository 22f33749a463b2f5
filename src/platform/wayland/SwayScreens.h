#pragma once

// The screens are the compositor's active outputs; the work area is the
// visible workspace's rectangle (the output less its bars). Main thread.

#include "platform/ScreenPort.h"

class SwayLayoutCache;

class SwayScreens final : public ScreenPort {
public:
    explicit SwayScreens(const SwayLayoutCache& layout) : layout_(layout) {}

    QList<OmbryScreen> screens() const override;

private:
    const SwayLayoutCache& layout_;
};
