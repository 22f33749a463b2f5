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

    SettingsPreferenceRow* overlayRow() const { return overlay_; }
    SettingsPreferenceRow* loginRow() const { return login_; }
    QLabel* loginErrorLabel() const { return loginError_; }
    QLabel* keyChip() const { return keyChip_; }
    QLabel* statusLabel() const { return status_; }
    QPushButton* applyButton() const { return apply_; }

private:
    void sync();

    OmbryController& app_;
    SettingsPreferenceRow* overlay_;
    SettingsPreferenceRow* login_;
    QLabel* loginError_;
    QLabel* keyChip_;
    QLabel* status_;
    QPushButton* apply_;
};
