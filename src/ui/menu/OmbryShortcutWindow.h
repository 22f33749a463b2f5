#pragma once

// The window the footer's keyboard button opens: the global shortcut, whether
// it could be registered, and what to do when another application holds it.
// A window of its own (the panel closes when it loses the focus), in the
// interface language and appearance of the moment it opens.

#include <QDialog>

class OmbrySymbolLabel;
class QLabel;
class QPushButton;

class OmbryShortcutWindow : public QDialog {
    Q_OBJECT
public:
    /// registered: whether the shortcut is the program's now.
    OmbryShortcutWindow(bool registered, bool light, QWidget* parent = nullptr);

    /// Opens the one window (raising it when it is open already), reading
    /// the shared controller.
    static OmbryShortcutWindow* showShared(bool light);

    QLabel* keys() const { return keys_; }
    OmbrySymbolLabel* status() const { return status_; }
    /// What to do when the shortcut is held elsewhere; hidden otherwise.
    QLabel* advice() const { return advice_; }
    QPushButton* closeButton() const { return close_; }

private:
    QLabel* title_;
    QLabel* keys_;
    QLabel* purpose_;
    OmbrySymbolLabel* status_;
    QLabel* advice_;
    QPushButton* close_;
};
