#pragma once

// The rule that picks the window standing for an application's front window.

#include "tracking/OmbryWindowCandidate.h"

#include <QList>

#include <optional>

namespace OmbryWindowAnchor {

/// Among candidates (front to back) of processID that are usable, the
/// frontmost — except that for the browser (isSafari) a held window
/// (previousID) or a much larger window may win over a small panel in front.
/// Nothing when the process has no usable window.
std::optional<qint64> choose(const QList<OmbryWindowCandidate>& candidates, qint32 processID,
                             std::optional<qint64> previousID, bool isSafari);

} // namespace OmbryWindowAnchor
