#pragma once

// The card that locks the backdrop to one window: its title with a refresh
// button, the name of the locked window, the window menu and, while the
// session withholds window positions (Wayland), a note saying so. Nothing in
// the program can grant them, so the note offers no button.

#include "ui/theme/OmbryGlassCard.h"

class OmbrySymbolLabel;
class OmbryWindowSelectionMenu;
class QLabel;
class QToolButton;

class OmbryLockedWindowCard : public OmbryGlassCard {
    Q_OBJECT
public:
    explicit OmbryLockedWindowCard(QWidget* parent = nullptr);

    /// Re-reads the controller, the language and the appearance.
    void refresh();

    OmbrySymbolLabel* title() const { return title_; }
    QToolButton* refreshButton() const { return refresh_; }
    QLabel* lockedWindowLabel() const { return locked_; }
    OmbryWindowSelectionMenu* windowMenu() const { return menu_; }
    QLabel* accessibilityNote() const { return note_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideLockedLine();

    OmbrySymbolLabel* title_;
    QToolButton* refresh_;
    QLabel* locked_;
    QString lockedText_;
    OmbryWindowSelectionMenu* menu_;
    QLabel* note_;
};
