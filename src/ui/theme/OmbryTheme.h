#pragma once

// The named adaptive colours of the interface. Each read makes a fresh pair
// (see ombryAdaptiveColor), so a change of the interface appearance shows the
// next time a widget paints.

#include "ui/theme/OmbryAdaptiveColor.h"

#include <QColor>
#include <QGradientStops>
#include <QRectF>

namespace OmbryTheme {

OmbryAdaptiveColor accent();
OmbryAdaptiveColor highlight();
OmbryAdaptiveColor accentDark();
/// Small emphasis symbols and figures; always equal to accentDark().
OmbryAdaptiveColor bronze();
/// Text and symbols on a fill of accentDark() (prominent buttons): white
/// on the light side's dark slate, near black on the dark side's pale blue.
OmbryAdaptiveColor onAccent();
/// Titles.
OmbryAdaptiveColor ink();
OmbryAdaptiveColor ivory();
OmbryAdaptiveColor cream();
OmbryAdaptiveColor sand();
OmbryAdaptiveColor latte();
OmbryAdaptiveColor canvas();
OmbryAdaptiveColor panelBackground();
OmbryAdaptiveColor success();
OmbryAdaptiveColor muted();
/// Secondary and explanatory text; always equal to muted().
OmbryAdaptiveColor subInk();
OmbryAdaptiveColor card();
/// Card outlines.
OmbryAdaptiveColor border();

/// The warm dark colour, the same in both appearances.
QColor darkBackground();

/// The three evenly spaced stops of the theme gradient (canvas;
/// panelBackground at 0.98; highlight at 0.88), resolved for scheme.
QGradientStops gradientStops(OmbryColorScheme scheme);

} // namespace OmbryTheme
