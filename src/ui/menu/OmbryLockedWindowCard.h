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

    OmbrySymbolLabel* title() const { return m_title; }
    QToolButton* refreshButton() const { return m_refresh; }
    QLabel* lockedWindowLabel() const { return m_locked; }
    OmbryWindowSelectionMenu* windowMenu() const { return m_menu; }
    QLabel* accessibilityNote() const { return m_note; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideLockedLine();

    OmbrySymbolLabel* m_title;
    QToolButton* m_refresh;
    QLabel* m_locked;
    QString m_lockedText;
    OmbryWindowSelectionMenu* m_menu;
    QLabel* m_note;
};
