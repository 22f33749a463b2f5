#pragma once

// Window materials. The desktop has no vibrant materials of its own, so a
// material is a translucent fill in the material's tone, and a window that
// shows one asks the compositor to blur what lies behind it.

#include <QColor>

class QWidget;

enum class OmbryWindowMaterialKind {
    underWindowBackground, ///< behind a whole window's content
    popover,               ///< popups
    sidebar,               ///< the light menu glass
    hudWindow,             ///< the dark menu glass
};

/// The translucent fill of kind as drawn light or dark.
QColor ombryWindowMaterialColor(OmbryWindowMaterialKind kind, bool light);

/// Asks the compositor to blur the desktop behind the whole of window's
/// top-level window (KDE's blur-behind property; compositors without it
/// ignore the request). Does nothing off X11 or before the window exists.
/// Returns whether the request was sent.
bool ombryRequestBlurBehind(QWidget* window);

/// Whether a compositing manager runs on the X display (translucent windows
/// then show what lies behind them; without one their clear parts are
/// black). True off X11, where the platform composites.
bool ombryCompositorRunning();
