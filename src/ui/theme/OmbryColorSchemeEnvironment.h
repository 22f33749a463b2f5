#pragma once

// The colour scheme a widget is drawn in, and the light-or-dark rule every
// interface widget uses to pick its palette.
//
// A window (or any widget) may carry a scheme of its own; descendants inherit
// the nearest one. Without one the desktop's scheme applies
// (OmbryAppearancePreferences::systemScheme()).

#include "values/OmbryAppearanceMode.h"

#include <optional>

class QWidget;

/// The scheme widget inherits: the nearest scheme set on it or an ancestor
/// with ombrySetColorScheme, else the desktop's. A null widget gets the
/// desktop's.
OmbryColorScheme ombryColorScheme(const QWidget* widget);

/// Gives widget and its descendants scheme; nothing removes the widget's own
/// scheme so it inherits again. Does not repaint.
void ombrySetColorScheme(QWidget* widget, std::optional<OmbryColorScheme> scheme);

/// Puts the interface appearance into a widget tree: a forced light or dark
/// mode becomes the tree's scheme, automatic leaves the tree inheriting the
/// desktop's. Call again after the mode changed.
void ombryApplyAppearance(QWidget* root);

/// The light-or-dark rule: true for the light mode, false for the dark mode,
/// and under the automatic mode true exactly when widget's scheme is light.
bool ombryIsLight(const QWidget* widget);
