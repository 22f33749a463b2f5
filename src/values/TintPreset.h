#pragma once

// A named tint swatch. Its hex is already normalised and is its identity.

#include <QString>

struct TintPreset {
    QString name;
    QString hex;

    const QString& id() const { return hex; }
    bool operator==(const TintPreset&) const = default;
};
