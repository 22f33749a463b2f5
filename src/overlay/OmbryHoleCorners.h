#pragma once

// Which holes of the compatibility backdrop get rounded corners. A hole
// follows the window's own outline: rounded only where the window itself is
// rounded (a client-side decorated window drawing its own rounded frame, or
// a compositor that rounds frames), square for a square frame, so the
// frame's own corners are never frosted.

#include <QList>

struct OmbryHoleShape {
    /// The window draws its own frame with rounded corners.
    bool windowRounded = false;
    /// The radius the compositor rounds every frame with; 0 when it does not
    /// (or the backend cannot tell).
    double compositorRadius = 0;
};

namespace OmbryHoleCorners {

/// The radius of a rounded window's own corners, when it does not say.
constexpr double roundedWindowRadius = 8.0;

/// The corner radius of the hole cut for a window of that shape.
double radius(const OmbryHoleShape& shape);

/// One radius per hole, for windows whose roundness is given in order
/// (roundedWindows[i] for hole i; missing entries count as square).
QList<double> radii(const QList<bool>& roundedWindows, qsizetype holeCount,
                    double compositorRadius = 0);

} // namespace OmbryHoleCorners
