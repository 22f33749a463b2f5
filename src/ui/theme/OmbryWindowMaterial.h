#pragma once

// Window materials. The desktop has no vibrant materials of its own, so a
// material is a translucent fill in the material's tone, and a window that
// shows one asks the compositor to blur what lies behind it.

#include <QColor>

class QWidget;
class ToolkitWindowPort;

enum class OmbryWindowMaterialKind {
    underWindowBackground, ///< behind a whole window's content
    popover,               ///< popups
    sidebar,               ///< the light menu glass
    hudWindow,             ///< the dark menu glass
};

/// The translucent fill of kind as drawn light or dark.
QColor ombryWindowMaterialColor(OmbryWindowMaterialKind kind, bool light);

/// Asks the compositor, through windows, to blur the desktop behind the
/// whole of window's top-level window (compositors that do not blur ignore
/// the request). Does nothing before the window exists. Returns whether the
/// request was sent.
bool ombryRequestBlurBehind(ToolkitWindowPort& windows, QWidget* window);
