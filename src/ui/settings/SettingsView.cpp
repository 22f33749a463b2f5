/*
 * Lays out the settings window as a sidebar, a rule and a scroll area, and swaps the scrolled
 * content when the shared navigation reports a selection that maps to another section. The
 * constructor connects to that signal, then calls showSelection itself to build the starting
 * section. showSelection builds a column, hands it to the scroll area, records it in section_ and
 * shown_, and ends in restyle so that the new widgets get their colours. restyle can also be
 * called alone after an appearance change, and leaves the built section in place.
 */
#include "ui/settings/SettingsView.h"

#include "ui/settings/SettingsAboutSection.h"
#include "ui/settings/SettingsAppearanceSection.h"
#include "ui/settings/SettingsApplicationsSection.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/settings/SettingsGeneralSection.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbrySectionEyebrow.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTheme.h"
#include "ui/theme/OmbryWheelGuard.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

SettingsView::Section SettingsView::sectionFor(int selection) {
    switch (selection) {
    case 0:
        return Section::general;
    case 1:
        return Section::appearance;
    case 2:
        return Section::applications;
    default:
        return Section::about;
    }
}

SettingsView::SettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsView"));
    setAutoFillBackground(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sidebar_ = new SettingsSidebar(this);
    row->addWidget(sidebar_);
    row->addWidget(new SettingsRule(true, this));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("settingsContent"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    row->addWidget(scroll_, 1);
    OmbryWheelGuard::install();

    connect(&SettingsNavigation::shared(), &SettingsNavigation::selectionChanged, this,
            &SettingsView::showSelection);
    showSelection();
    restyle();
}

void SettingsView::showSelection() {
    const Section section = sectionFor(SettingsNavigation::shared().selection());
    // The null test lets the first call through: shown_ starts as general, so a starting selection
    // of 0 would otherwise match it and nothing would be built. Sections are compared, not
    // indexes, so moving from 3 to 7 keeps the About section.
    if (section_ != nullptr && section == shown_) {
        // Shown again (the window reopened on it, or its row clicked): the
        // section follows the controller itself, and keeps its scroll
        // position, focus and anything typed.
        return;
    }
    // Made without a parent because setWidget below takes ownership; the column in turn owns its
    // layout and the section.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("settingsColumn"));
    column->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(32, 32, 32, 38);
    layout->setSpacing(19);
    QWidget* content = nullptr;
    switch (section) {
    case Section::general:
        content = new SettingsGeneralSection(column);
        break;
    case Section::appearance:
        content = new SettingsAppearanceSection(column);
        break;
    case Section::applications:
        content = new SettingsApplicationsSection(column);
        break;
    case Section::about:
        content = new SettingsAboutSection(column);
        break;
    }
    layout->addWidget(content);
    // Takes up the spare height, so a short section stays at the top when the resizable column
    // fills the viewport.
    layout->addStretch(1);
    // The old column goes with the scroll area's widget.
    scroll_->setWidget(column);
    scroll_->verticalScrollBar()->setValue(0);
    // Both are set before restyle, which casts section_; the previous section has by now been
    // deleted along with its column.
    section_ = content;
    shown_ = section;
    restyle();
}

void SettingsView::restyle() {
    const bool light = ombryIsLight(this);
    QPalette palette = this->palette();
    const QColor text =
        light ? OmbryLightStyle::palette().primary : OmbryTheme::ink().resolved(this);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
    }
    setPalette(palette);
    // A thin scroll bar in the interface's colours, on either side.
    QColor handle = ombryStyle(light).secondary;
    handle.setAlphaF(0.45);
    // HexArgb keeps the alpha, which a plain name() would drop: 0.45 becomes the leading 73 in
    // #73rrggbb.
    scroll_->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px; }"
            "QScrollBar::handle:vertical { background: %1; border-radius: 3px; "
            "min-height: 30px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { "
            "background: transparent; }")
            .arg(handle.name(QColor::HexArgb)));
    settingsRecolor(this);
    sidebar_->restyle();
    for (OmbrySectionEyebrow* eyebrow : findChildren<OmbrySectionEyebrow*>()) {
        eyebrow->refresh();
    }
    // The cast gives null for the other sections, and for a section_ that is still null, so only
    // Appearance gets this call.
    if (auto* appearance = qobject_cast<SettingsAppearanceSection*>(section_)) {
        appearance->restyle();
    }
}
