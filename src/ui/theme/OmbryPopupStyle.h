#pragma once

// Pop-up menus and dialogs in the interface appearance. A pop-up is a window
// of its own and does not inherit the colours of the panel that opens it, so
// each one is themed here: light or dark surfaces, and for menus one check
// mark on the current entry instead of an indicator beside every entry.

class QMenu;
class QWidget;

/// Themes menu (and its submenus' future items) light or dark.
void ombryStylePopupMenu(QMenu* menu, bool light);

/// Gives a dialog or other pop-up window the light or dark palette of the
/// interface (its controls inherit it).
void ombryStylePopupWindow(QWidget* window, bool light);
