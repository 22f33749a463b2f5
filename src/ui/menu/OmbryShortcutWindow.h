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

    QLabel* keys() const { return m_keys; }
    OmbrySymbolLabel* status() const { return m_status; }
    /// What to do when the shortcut is held elsewhere; hidden otherwise.
    QLabel* advice() const { return m_advice; }
    QPushButton* closeButton() const { return m_close; }

private:
    QLabel* m_title;
    QLabel* m_keys;
    QLabel* m_purpose;
    OmbrySymbolLabel* m_status;
    QLabel* m_advice;
    QPushButton* m_close;
};
