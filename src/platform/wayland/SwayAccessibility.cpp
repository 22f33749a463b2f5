/*
 * Answers window queries from the cached layout and turns a raise into a focus command. An
 * application element is matched against the layout by process id, a window element by container
 * id and process id together. Each call takes one layout and works on that throughout.
 */
#include "platform/wayland/SwayAccessibility.h"

#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/WindowFocusCommands.h"

#include <cmath>

namespace {

// Zero, negative and non-finite timeouts become 1 s. The cap of 10 s comes before the conversion,
// so a huge value cannot overflow the int: 2.5 gives 2500, 60 gives 10000.
int deadlineMs(double timeoutSeconds) {
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) {
        return 1000;
    }
    return static_cast<int>(std::min(timeoutSeconds, 10.0) * 1000.0);
}

} // namespace

// The timeout is unused, as the answer comes from the layout cache.
OmbryAXResult SwayAccessibility::copyAttribute(const OmbryAXElement& element,
                                               const QString& attribute, double) {
    if (element.pid <= 0) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    const std::optional<SwayLayout> layout = layout_.current();
    if (!layout) {
        return {OmbryAXError::cannotComplete, {}};
    }
    if (element.isApplication()) {
        if (attribute != OmbryAX::focusedWindow && attribute != OmbryAX::windows) {
            return {OmbryAXError::attributeUnsupported, {}};
        }
        QList<OmbryAXElement> windows;
        std::optional<OmbryAXElement> focused;
        // Front to back: the first shown window is the one focused last.
        for (const SwayWindow& w : layout->windows) {
            if (w.pid != element.pid) {
                continue;
            }
            // The container id becomes the window handle; the lookups below cast it back.
            const OmbryAXElement window{element.pid, static_cast<quint64>(w.id)};
            windows.append(window);
            if (!focused && w.visible) {
                focused = window;
            }
        }
        // A process without windows gets noValue for both attributes, not an empty list.
        if (windows.isEmpty()) {
            return {OmbryAXError::noValue, {}};
        }
        if (attribute == OmbryAX::windows) {
            return {OmbryAXError::success, windows};
        }
        // Reached when the process has windows but none is visible; asking for the list would
        // still succeed.
        if (!focused) {
            return {OmbryAXError::noValue, {}};
        }
        return {OmbryAXError::success, *focused};
    }

    // The process must match too, so a handle paired with another process's window is refused.
    const std::optional<SwayWindow> window = layout->window(static_cast<qint64>(element.window));
    if (!window || window->pid != element.pid) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    // A window in the scratchpad counts as minimised.
    if (attribute == OmbryAX::minimized) {
        return {OmbryAXError::success, window->scratchpad};
    }
    if (attribute == OmbryAX::title) {
        return {OmbryAXError::success, window->title};
    }
    if (attribute == OmbryAX::size) {
        return {OmbryAXError::success, QSizeF(window->rect.size())};
    }
    if (attribute == OmbryAX::position) {
        return {OmbryAXError::success,
                SwayLayoutCache::toAccessibility(*layout, window->rect.topLeft())};
    }
    return {OmbryAXError::attributeUnsupported, {}};
}

OmbryAXError SwayAccessibility::performAction(const OmbryAXElement& element, const QString& action,
                                              double timeoutSeconds) {
    if (action != OmbryAX::raise) {
        return OmbryAXError::actionUnsupported;
    }
    if (element.isApplication() || element.pid <= 0) {
        return OmbryAXError::invalidUIElement;
    }
    const std::optional<SwayLayout> layout = layout_.current();
    const std::optional<SwayWindow> window =
        layout ? layout->window(static_cast<qint64>(element.window)) : std::nullopt;
    // Without a layout there is no window either, so that case also ends here.
    if (!window || window->pid != element.pid) {
        return OmbryAXError::invalidUIElement;
    }
    // Raising never brings back a minimised window.
    if (window->scratchpad) {
        return OmbryAXError::cannotComplete;
    }
    // A refused focus command and a missed deadline look the same to the caller: cannotComplete.
    const bool done = commands_.focusWindow(window->id, deadlineMs(timeoutSeconds));
    return done ? OmbryAXError::success : OmbryAXError::cannotComplete;
}
