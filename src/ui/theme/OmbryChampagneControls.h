#pragma once

// The interface's control colours for a whole widget tree.

class QWidget;

/// Tints the controls of root's tree with the slate accent (highlight,
/// switches, sliders, selections; OmbryTheme::accentDark) and gives text
/// without a colour of its own the ink colour (OmbryTheme::ink), both
/// resolved for root's scheme. Call again after the appearance changed.
void ombryChampagneControls(QWidget* root);
