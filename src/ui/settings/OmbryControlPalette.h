#pragma once

// Colours for the desktop's standard controls (menus, push buttons) inside
// the interface's own panels, so that they read on a light and on a dark
// panel alike: faces in the style's surfaces, text in its primary colour,
// selections in its selected colour, disabled text faded.

class QWidget;

/// Gives control (and its popup, for menus) the colours of the light or the
/// dark style.
void ombryStyleControl(QWidget* control, bool light);
