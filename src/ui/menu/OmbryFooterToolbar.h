#pragma once

// The footer of the menu panel: settings, the shortcut reminder, the
// language and appearance pull-downs, and quit. A pull-down shows its face
// (the globe symbol with "EN", "◐⌄" with the mode's symbol) and opens a menu with a check mark on
// the current choice.

#include <QWidget>

class QMenu;
class QToolButton;

class OmbryFooterToolbar : public QWidget {
    Q_OBJECT
public:
    /// Height of the footer.
    static constexpr int footerHeight = 49;

    explicit OmbryFooterToolbar(QWidget* parent = nullptr);

    /// The text of the language pull-down for an effective language code: the
    /// code's first two letters in upper case. The globe beside it is a
    /// symbol drawn in the footer's tint like the other buttons' (a colour
    /// emoji would stand out among them).
    static QString languageFace(const QString& effectiveCode);

    /// Resets texts, tooltips, tints and both menus from the language and
    /// appearance preferences.
    void refresh();

    QToolButton* settingsButton() const { return settings_; }
    QToolButton* keyboardButton() const { return keyboard_; }
    QToolButton* languageButton() const { return language_; }
    QToolButton* appearanceButton() const { return appearance_; }
    QToolButton* quitButton() const { return quit_; }
    QMenu* languageMenu() const { return languageMenu_; }
    QMenu* appearanceMenu() const { return appearanceMenu_; }

    /// The footer's actions. openShortcuts opens the shortcut window
    /// (OmbryShortcutWindow); selectLanguage takes a language code and
    /// selectAppearance a mode's raw value; anything else changes nothing.
    void openSettings();
    void openShortcuts();
    void selectLanguage(const QString& code);
    void selectAppearance(const QString& id);
    void quitOmbry();

signals:
    /// The user asked to quit the application.
    void quitRequested();
    /// The user asked for the settings window (whoever made the panel shows
    /// it).
    void settingsRequested();

private:
    void rebuildLanguageMenu();
    void rebuildAppearanceMenu();

    QToolButton* settings_;
    QToolButton* keyboard_;
    QToolButton* language_;
    QToolButton* appearance_;
    QToolButton* quit_;
    QMenu* languageMenu_;
    QMenu* appearanceMenu_;
    QString styleKey_;
};
