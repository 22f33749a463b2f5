#pragma once

// The content of the settings window: the sidebar, a 1-point rule, and a
// scrolling column showing the section SettingsNavigation selects (0 General,
// 1 Appearance, 2 Applications, anything else About). A section is built
// afresh when the selection moves to another section and kept as it is (scroll
// position included) when the same section is selected again; the whole view
// is built again by the window when the interface language changes.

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

    Section shownSection() const { return shown_; }
    /// The widget of the section shown.
    QWidget* sectionWidget() const { return section_; }
    SettingsSidebar* sidebar() const { return sidebar_; }
    QScrollArea* scrollArea() const { return scroll_; }

    /// Re-resolves colours after the interface appearance changed.
    void restyle();

private:
    void showSelection();

    SettingsSidebar* sidebar_;
    QScrollArea* scroll_;
    QWidget* section_ = nullptr;
    Section shown_ = Section::general;
};
