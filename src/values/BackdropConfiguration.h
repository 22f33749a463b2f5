#pragma once

// The immutable description of one backdrop treatment, built by the controller
// from its settings and handed to the renderers. It carries no validation:
// renderers clamp strengths and tolerate any tint text.

#include "values/BackdropMode.h"
#include "values/FrostTone.h"
#include "values/GlassDepth.h"

#include <QString>

class BackdropConfiguration {
public:
    BackdropConfiguration(BackdropMode mode, QString tintHex, double tintOpacity,
                          double frostStrength, FrostTone frostTone, GlassDepth glassDepth);

    BackdropMode mode() const { return mode_; }
    const QString& tintHex() const { return tintHex_; }
    double tintOpacity() const { return tintOpacity_; }
    double frostStrength() const { return frostStrength_; }
    FrostTone frostTone() const { return frostTone_; }
    GlassDepth glassDepth() const { return glassDepth_; }

    /// The six fields joined with ":" — equal configurations give equal keys.
    /// Only compared inside the running process, never stored or parsed.
    QString cacheKey() const;

    /// The shortest decimal text that reads back to value, with a fractional
    /// part always present ("0.24", "1.0", "0.0"); both zeros give "0.0".
    static QString formatDouble(double value);

    /// Field-wise equality (doubles compared exactly).
    bool operator==(const BackdropConfiguration& other) const = default;

private:
    BackdropMode mode_;
    QString tintHex_;
    double tintOpacity_;
    double frostStrength_;
    FrostTone frostTone_;
    GlassDepth glassDepth_;
};
