#pragma once

// The backdrop rules: which of the four layers show, how strongly, in which
// colour and material, for a configuration under the current appearance.
// Pure; every backdrop window, stationary or compatibility, is painted from
// the value computed here.

#include "overlay/OmbryOverlayAppearance.h"
#include "platform/OmbryLayerStyle.h"
#include "values/BackdropConfiguration.h"
#include "values/GlassDepth.h"

namespace OmbryLayerRules {

/// Grey level of the mist on a dark tone.
inline constexpr double darkMistLevel = 0.09;
/// Grey level of the mist on a light tone.
inline constexpr double lightMistLevel = 0.97;
/// The grain's opacity relative to the tint amount.
inline constexpr double grainFactor = 0.95;

/// The blur material for a glass depth: soft → underWindowBackground,
/// frosted → popover, dense → hudWindow.
OmbryGlassMaterial material(GlassDepth depth);

/// The grey level of the mist: dark for a dark tone, or an automatic tone
/// on a dark interface; light otherwise.
double mistLevel(FrostTone tone, const OmbryOverlayAppearance& appearance);

/// The four layers for config. Strengths are clamped to 0…1 first (a
/// non-finite strength counts as 0); a layer whose amount is 0 is hidden.
OmbryLayerStyle style(const BackdropConfiguration& config,
                      const OmbryOverlayAppearance& appearance);

} // namespace OmbryLayerRules
