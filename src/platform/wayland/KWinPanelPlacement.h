#pragma once

// Where a window anchored at the top right goes on KWin. A client cannot
// place its own toplevel there; our KWin script sets the window's frame to
// the rectangle computed here. The output "with the pointer" is the one
// containing KWin's cursor position; when the pointer is on none of them
// (between outputs, or unknown), KWin's active output. Pure function.

#include "platform/wayland/SwayLayout.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace KWinPanelPlacement {

/// The frame, in layout coordinates, of a window of size placed margin in
/// from the top and right edges of the work area of the output containing
/// pointer (else outputs[activeOutput], else the first output). The frame
/// never leaves the work area on the left or at the top. Nothing when there
/// is no output.
std::optional<QRect> topRightOfOutputWithPointer(const QList<SwayOutput>& outputs,
                                                 std::optional<QPoint> pointer, int activeOutput,
                                                 QSize size, int margin);

} // namespace KWinPanelPlacement
