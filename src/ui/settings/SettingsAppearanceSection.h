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

    const QList<OmbryPresetTile*>& presetTiles() const { return m_tiles; }
    QCheckBox* compatibilityToggle() const { return m_compatibility; }
    QPushButton* allowAccessibilityButton() const { return m_allowAccessibility; }
    QLabel* feedbackLabel() const { return m_feedback; }

    /// Re-reads light or dark for the parts drawn with a fixed style.
    void restyle();

private:
    void sync();

    OmbryController& m_app;
    QList<OmbryPresetTile*> m_tiles;
    QCheckBox* m_compatibility;
    QPushButton* m_allowAccessibility;
    QLabel* m_feedback;
    OmbrySymbolLabel* m_status;
};
