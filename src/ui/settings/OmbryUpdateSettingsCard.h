#pragma once

// The software-update card of the settings window: a "Software Updates"
// header with the check button, and one line saying either that updates are
// checked automatically once the user allows it, or that the update feed is
// not configured.

#include "ui/theme/OmbryGlassCard.h"

#include <QPointer>

class OmbryUpdateCheckButton;
class OmbryUpdateManager;
class QCheckBox;
class QLabel;

class OmbryUpdateSettingsCard : public OmbryGlassCard {
    Q_OBJECT
public:
    /// A card for manager (OmbryUpdateManager::shared() when null).
    explicit OmbryUpdateSettingsCard(OmbryUpdateManager* manager = nullptr,
                                     QWidget* parent = nullptr);

    OmbryUpdateCheckButton* checkButton() const { return button_; }
    /// The line under the header.
    QLabel* detailLabel() const { return detail_; }
    /// The opt-in for automatic checks; hidden when the build is not
    /// configured for updates.
    QCheckBox* automaticToggle() const { return automatic_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void restyle();
    void sync();

    QPointer<OmbryUpdateManager> manager_;
    QLabel* symbol_ = nullptr;
    QLabel* title_ = nullptr;
    OmbryUpdateCheckButton* button_ = nullptr;
    QLabel* detail_ = nullptr;
    QCheckBox* automatic_ = nullptr;
    bool restyling_ = false;
};
