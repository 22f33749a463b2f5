/*
 * Holds the interface's colour values as functions that build their result on each call. In each
 * adaptive pair the light side comes first and the dark side second. Some names forward to another
 * so that the two cannot drift apart, and the gradient is put together from three of the named
 * colours.
 */
#include "ui/theme/OmbryTheme.h"

#include "ui/theme/OmbryRgb.h"

namespace OmbryTheme {

OmbryAdaptiveColor accent() {
    return ombryAdaptiveColor(ombryRgb(0.78f, 0.83f, 0.89f), ombryRgb(0.71f, 0.8f, 0.9f));
}

OmbryAdaptiveColor highlight() {
    return ombryAdaptiveColor(ombryRgb(0.91f, 0.94f, 0.97f), ombryRgb(0.81f, 0.88f, 0.96f));
}

OmbryAdaptiveColor accentDark() {
    return ombryAdaptiveColor(ombryRgb(0.33f, 0.4f, 0.48f), ombryRgb(0.75f, 0.84f, 0.93f));
}

OmbryAdaptiveColor bronze() {
    return accentDark();
}

OmbryAdaptiveColor onAccent() {
    // Has to stay readable on accentDark(), so the two are best changed together, side by side.
    return ombryAdaptiveColor(ombryRgb(1.0f, 1.0f, 1.0f), ombryRgb(0.08f, 0.1f, 0.13f));
}

OmbryAdaptiveColor ink() {
    return ombryAdaptiveColor(ombryRgb(0.15f, 0.18f, 0.22f), ombryRgb(0.96f, 0.97f, 0.99f));
}

OmbryAdaptiveColor ivory() {
    // First of four surface steps, followed by cream(), sand() and latte(). Their red component
    // falls on the light side (1.0, 0.98, 0.94, 0.87) and rises on the dark side (0.13, 0.17,
    // 0.22, 0.29), so each step moves away from ivory() in both appearances.
    return ombryAdaptiveColor(ombryRgb(1.0f, 1.0f, 1.0f), ombryRgb(0.13f, 0.16f, 0.2f));
}

OmbryAdaptiveColor cream() {
    return ombryAdaptiveColor(ombryRgb(0.98f, 0.98f, 0.99f), ombryRgb(0.17f, 0.21f, 0.26f));
}

OmbryAdaptiveColor sand() {
    return ombryAdaptiveColor(ombryRgb(0.94f, 0.95f, 0.97f), ombryRgb(0.22f, 0.28f, 0.36f));
}

OmbryAdaptiveColor latte() {
    return ombryAdaptiveColor(ombryRgb(0.87f, 0.9f, 0.93f), ombryRgb(0.29f, 0.36f, 0.44f));
}

OmbryAdaptiveColor canvas() {
    return ombryAdaptiveColor(ombryRgb(0.99f, 0.99f, 1.0f), ombryRgb(0.075f, 0.094f, 0.122f));
}

OmbryAdaptiveColor panelBackground() {
    // The dark side repeats the first three components of ivory() and card(); a change to one
    // separates them.
    return ombryAdaptiveColor(ombryRgb(0.985f, 0.988f, 0.992f), ombryRgb(0.13f, 0.16f, 0.2f));
}

OmbryAdaptiveColor success() {
    return ombryAdaptiveColor(ombryRgb(0.28f, 0.46f, 0.34f), ombryRgb(0.66f, 0.83f, 0.72f));
}

OmbryAdaptiveColor muted() {
    return ombryAdaptiveColor(ombryRgb(0.34f, 0.39f, 0.45f), ombryRgb(0.75f, 0.8f, 0.86f));
}

OmbryAdaptiveColor subInk() {
    return muted();
}

OmbryAdaptiveColor card() {
    return ombryAdaptiveColor(ombryRgb(1.0f, 1.0f, 1.0f, 0.84f),
                              ombryRgb(0.13f, 0.16f, 0.2f, 0.96f));
}

OmbryAdaptiveColor border() {
    return ombryAdaptiveColor(ombryRgb(0.47f, 0.54f, 0.61f, 0.16f),
                              ombryRgb(0.56f, 0.64f, 0.74f, 0.29f));
}

QColor darkBackground() {
    return ombryRgb(0.18f, 0.15f, 0.14f);
}

QGradientStops gradientStops(OmbryColorScheme scheme) {
    // Gradient stops hold plain colours, so the pairs are resolved here and the result does not
    // follow a later change of scheme. Ask again with the new one.
    return {
        {0.0, canvas().resolved(scheme)},
        {0.5, panelBackground().withOpacity(0.98).resolved(scheme)},
        {1.0, highlight().withOpacity(0.88).resolved(scheme)},
    };
}

} // namespace OmbryTheme
