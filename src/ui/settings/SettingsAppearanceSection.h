#pragma once

// The Appearance section of the settings window: interface appearance and
// language pickers, the live desktop preview, the preset tiles, and the
// backdrop controls with compatibility mode, "Apply Settings", the apply
// feedback and the status. Follows the shared controller.

#include <QList>
#include <QWidget>

class OmbryController;
class OmbryPresetTile;
class QCheckBox;
class QLabel;
class QPushButton;
class OmbrySymbolLabel;

class SettingsAppearanceSection : public QWidget {
    Q_OBJECT
public:
    /// Works on OmbryController::shared().
    explicit SettingsAppearanceSection(QWidget* parent = nullptr);

    const QList<OmbryPresetTile*>& presetTiles() const { return tiles_; }
    QCheckBox* compatibilityToggle() const { return compatibility_; }
    QPushButton* allowAccessibilityButton() const { return allowAccessibility_; }
    QLabel* feedbackLabel() const { return feedback_; }

    /// Re-reads light or dark for the parts drawn with a fixed style.
    void restyle();

private:
    void sync();

    OmbryController& app_;
    QList<OmbryPresetTile*> tiles_;
    QCheckBox* compatibility_;
    QPushButton* allowAccessibility_;
    QLabel* feedback_;
    OmbrySymbolLabel* status_;
};
