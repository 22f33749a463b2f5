#pragma once

// A row of the window list reduced to what the anchor rule needs.

#include <QtGlobal>

struct OmbryWindowCandidate {
    qint64 id = 0;
    qint32 ownerPID = 0;
    qint64 layer = 0;
    double width = 0;
    double height = 0;
    /// 1.0 when the row carries no alpha.
    double alpha = 1.0;

    double area() const { return width * height; }

    /// An ordinary window big and opaque enough to stand for its
    /// application's front window: positive id, layer 0, width ≥ 120,
    /// height ≥ 100, alpha ≥ 0.05, all finite.
    bool isUsableWindow() const;

    bool operator==(const OmbryWindowCandidate&) const = default;
};
