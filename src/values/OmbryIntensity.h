#pragma once

// Curves that turn a 0…1 strength into layer opacities. Every function is
// pure and total: non-finite input counts as 0.

namespace OmbryIntensity {

/// x limited to 0…1; NaN and infinities give 0.
double clamped(double x);

/// Alpha of the glass layer: min(1.8·x, 1) on 0…1, full from about 0.556.
double blurOpacity(double x);

/// Alpha of the frost mist: smoothstep (3 − 2a)·a² of the clamped strength.
double fogOpacity(double x);

} // namespace OmbryIntensity
