#pragma once

// Window facts and raising through the compositor's IPC, which every client
// of the user's session may use: the counterpart of reading and moving other
// applications' windows. The window handle is the container id. Thread-safe;
// queries and the raise block the calling thread for at most the IPC
// deadline, so the geometry sampler and the raiser call them from their
// serial queues.

#include "platform/AccessibilityPort.h"

class WindowFocusCommands;
class SwayLayoutCache;

class SwayAccessibility final : public AccessibilityPort {
public:
    SwayAccessibility(const SwayLayoutCache& layout, WindowFocusCommands& commands)
        : layout_(layout), commands_(commands) {}

    bool isProcessTrusted() const override { return true; }
    bool isProcessTrustedWithPrompt() override { return true; }
    OmbryAXResult copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                double timeoutSeconds) override;
    OmbryAXError performAction(const OmbryAXElement& element, const QString& action,
                               double timeoutSeconds) override;

private:
    const SwayLayoutCache& layout_;
    WindowFocusCommands& commands_;
};
