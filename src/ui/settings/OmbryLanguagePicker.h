#pragma once

// The interface-language picker of the settings window: the header
// "Language", a menu button showing the current choice that opens one entry
// per language (the current one checked), and a line describing the choice.
// Choosing an entry writes the shared language preferences on the next turn
// of the event loop, after the menu has closed, since the settings content is
// rebuilt in the new language.

#include "preferences/OmbryLanguage.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QMenu;

/// The menu button's face: the display name, then the up-down chevron, on a
/// soft surface with a thin stroke.
class OmbryLanguageMenuButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OmbryLanguageMenuButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class OmbryLanguagePicker : public QWidget {
    Q_OBJECT
public:
    explicit OmbryLanguagePicker(QWidget* parent = nullptr);

    /// The name an entry shows: the localised "Automatic (macOS)" for
    /// automatic, the language's own name otherwise.
    static QString displayName(OmbryLanguage language);
    /// The description line for the current preferences.
    static QString description();

    OmbryLanguageMenuButton* menuButton() const { return button_; }
    /// The menu, filled afresh each time it opens (and by refresh()).
    QMenu* menu() const { return menu_; }
    QLabel* descriptionLabel() const { return description_; }

    /// Reads the preferences and the appearance again.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuildMenu();

    QLabel* symbol_;
    QLabel* title_;
    OmbryLanguageMenuButton* button_;
    QMenu* menu_;
    QLabel* description_;
    bool refreshing_ = false;
};
