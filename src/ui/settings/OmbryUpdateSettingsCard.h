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

    OmbryUpdateCheckButton* checkButton() const { return m_button; }
    /// The line under the header.
    QLabel* detailLabel() const { return m_detail; }
    /// The opt-in for automatic checks; hidden when the build is not
    /// configured for updates.
    QCheckBox* automaticToggle() const { return m_automatic; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void restyle();
    void sync();

    QPointer<OmbryUpdateManager> m_manager;
    QLabel* m_symbol = nullptr;
    QLabel* m_title = nullptr;
    OmbryUpdateCheckButton* m_button = nullptr;
    QLabel* m_detail = nullptr;
    QCheckBox* m_automatic = nullptr;
    bool m_restyling = false;
};
