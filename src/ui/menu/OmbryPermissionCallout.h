#pragma once

// The callout shown while compatibility mode lacks the Accessibility
// permission: what is missing, why, and the two ways to grant it.

#include <QWidget>

class OmbrySymbolLabel;
class QLabel;
class QPushButton;

class OmbryPermissionCallout : public QWidget {
    Q_OBJECT
public:
    explicit OmbryPermissionCallout(QWidget* parent = nullptr);

    /// Whether the callout belongs on the panel: compatibility mode without
    /// the permission.
    static bool isNeeded(bool compatibilityMode, bool hasAccessibility);

    /// Re-reads the language and the appearance.
    void refresh();

    QPushButton* allowButton() const { return m_allow; }
    QPushButton* settingsButton() const { return m_settings; }
    OmbrySymbolLabel* title() const { return m_title; }

private:
    OmbrySymbolLabel* m_title;
    QLabel* m_text;
    QPushButton* m_allow;
    QPushButton* m_settings;
};
