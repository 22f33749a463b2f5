#pragma once

// The General section of the settings window: welcome card, the overlay and
// launch-at-login switches (with the login error and the autostart hint),
// the shortcut card with its key chip, and "Apply Settings" with the status.
// Follows the shared controller.

#include <QWidget>

class OmbryController;
class QLabel;
class QPushButton;
class SettingsPreferenceRow;

class SettingsGeneralSection : public QWidget {
    Q_OBJECT
public:
    /// Works on OmbryController::shared().
    explicit SettingsGeneralSection(QWidget* parent = nullptr);

    SettingsPreferenceRow* overlayRow() const { return m_overlay; }
    SettingsPreferenceRow* loginRow() const { return m_login; }
    QLabel* loginErrorLabel() const { return m_loginError; }
    QLabel* keyChip() const { return m_keyChip; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* applyButton() const { return m_apply; }

private:
    void sync();

    OmbryController& m_app;
    SettingsPreferenceRow* m_overlay;
    SettingsPreferenceRow* m_login;
    QLabel* m_loginError;
    QLabel* m_keyChip;
    QLabel* m_status;
    QPushButton* m_apply;
};
