#pragma once

// The content of the settings window: the sidebar, a 1-point rule, and a
// scrolling column showing the section SettingsNavigation selects (0 General,
// 1 Appearance, 2 Applications, anything else About). The section is built
// afresh each time the selection is set; the whole view is built again by
// the window when the interface language changes.

#include <QWidget>

class QScrollArea;
class SettingsSidebar;

class SettingsView : public QWidget {
    Q_OBJECT
public:
    /// The sections by index.
    enum class Section { general, appearance, applications, about };

    /// The section shown for a selection index.
    static Section sectionFor(int selection);

    explicit SettingsView(QWidget* parent = nullptr);

    Section shownSection() const { return m_shown; }
    /// The widget of the section shown.
    QWidget* sectionWidget() const { return m_section; }
    SettingsSidebar* sidebar() const { return m_sidebar; }
    QScrollArea* scrollArea() const { return m_scroll; }

    /// Re-resolves colours after the interface appearance changed.
    void restyle();

private:
    void showSelection();

    SettingsSidebar* m_sidebar;
    QScrollArea* m_scroll;
    QWidget* m_section = nullptr;
    Section m_shown = Section::general;
};
