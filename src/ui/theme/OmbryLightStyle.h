#pragma once

// The fixed light palette of the interface. Every colour is made once, on
// first use (thread-safe), and shared afterwards.

#include "ui/theme/OmbryStylePalette.h"

namespace OmbryLightStyle {

/// All nine colours at once.
const OmbryStylePalette& palette();

} // namespace OmbryLightStyle
