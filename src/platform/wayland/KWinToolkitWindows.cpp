/*
 * Chains two requests to the script: the pointer answer decides the output and frame, which the
 * bridge then holds until the window is reported.
 */
#include "platform/wayland/KWinToolkitWindows.h"

#include "platform/wayland/KWinPanelPlacement.h"
#include "platform/wayland/KWinScriptBridge.h"
#include "platform/wayland/SwayLayoutCache.h"

bool KWinToolkitWindows::anchorTopRight(const QString& title, QSize size, int margin) {
    bridge_.askPointer([this, title, size, margin](QPoint pointer, int activeOutput) {
        // The layout is read when the answer arrives, not when the question is asked; without one,
        // nothing is placed.
        const std::optional<SwayLayout> layout = layout_.snapshot();
        if (!layout) {
            return;
        }
        if (const std::optional<QRect> frame = KWinPanelPlacement::topRightOfOutputWithPointer(
                layout->outputs, pointer, activeOutput, size, margin)) {
            bridge_.placeOwnWindow(title, *frame);
        }
    });
    return true;
}
