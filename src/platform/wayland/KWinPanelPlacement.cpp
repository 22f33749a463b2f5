/*
 * Picks an output for a window and computes a frame of the given size at the top right of its work
 * area.
 */
#include "platform/wayland/KWinPanelPlacement.h"

#include <algorithm>

namespace KWinPanelPlacement {

std::optional<QRect> topRightOfOutputWithPointer(const QList<SwayOutput>& outputs,
                                                 std::optional<QPoint> pointer, int activeOutput,
                                                 QSize size, int margin) {
    if (outputs.isEmpty()) {
        return std::nullopt;
    }
    const SwayOutput* chosen = nullptr;
    if (pointer) {
        for (const SwayOutput& o : outputs) {
            if (o.rect.contains(*pointer)) {
                chosen = &o;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        chosen = activeOutput >= 0 && activeOutput < outputs.size() ? &outputs.at(activeOutput)
                                                                    : &outputs.first();
    }
    const QRect area = chosen->workArea.isEmpty() ? chosen->rect : chosen->workArea;
    // QRect::right() is the last column inside, hence the + 1: for an area 1920 wide from 0, width
    // 400 and margin 10, x is 1920 - 10 - 400 = 1510. A window too wide starts at area.left().
    const int x = std::max(area.left(), area.right() + 1 - margin - size.width());
    return QRect(QPoint(x, area.top() + margin), size);
}

} // namespace KWinPanelPlacement
