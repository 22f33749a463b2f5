#pragma once

// The two appearance facts a backdrop style depends on: the user's interface
// appearance mode and the light-or-dark scheme the system shows now. The
// overlay coordinators ask for them each time they compute a style.

#include "values/OmbryAppearanceMode.h"

#include <QString>

#include <functional>

struct OmbryOverlayAppearance {
    OmbryAppearanceMode mode = OmbryAppearanceMode::automatic;
    /// The system's scheme, which `automatic` follows.
    OmbryColorScheme systemScheme = OmbryColorScheme::light;

    /// The interface is dark: `dark`, or `automatic` on a dark system.
    bool interfaceIsDark() const;

    /// The name of the appearance the application shows by default (the
    /// system's), as it enters the style signature.
    QString effectiveAppearanceName() const;

    /// The mode of OmbryAppearancePreferences::shared() and its system scheme.
    static OmbryOverlayAppearance current();

    bool operator==(const OmbryOverlayAppearance&) const = default;
};

/// Answers the appearance at the moment of the call.
using OmbryOverlayAppearanceSource = std::function<OmbryOverlayAppearance()>;
