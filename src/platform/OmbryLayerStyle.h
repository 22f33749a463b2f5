#pragma once

// The complete look of one backdrop window's four layers — glass, frost mist,
// tint and sand grain, stacked in that order from the bottom — as a plain
// value. The overlay logic computes it from a backdrop configuration; the
// backend only paints it.

#include "values/OmbryRgbColor.h"

#include <optional>

/// The blur material of the glass layer, heaviest last.
enum class OmbryGlassMaterial { underWindowBackground, popover, hudWindow };

/// The appearance the glass is drawn in; `inherited` follows the interface.
enum class OmbryGlassAppearance { inherited, light, dark };

struct OmbryLayerStyle {
    struct Layer {
        /// A hidden layer draws nothing, whatever its alpha.
        bool hidden = false;
        /// The layer's overall opacity, 0…1.
        double alpha = 1.0;
        /// A flat fill under the layer's content, with its own alpha; nothing
        /// draws no fill (the glass and the grain have none).
        std::optional<OmbryRgbColor> background;

        bool operator==(const Layer&) const = default;
    };

    Layer glass;
    Layer frostMist;
    Layer tint;
    Layer sandGrain;
    OmbryGlassMaterial glassMaterial = OmbryGlassMaterial::hudWindow;
    OmbryGlassAppearance glassAppearance = OmbryGlassAppearance::inherited;
    /// What an inherited appearance is now: the system's scheme is dark.
    bool inheritedAppearanceIsDark = false;

    bool operator==(const OmbryLayerStyle&) const = default;
};
