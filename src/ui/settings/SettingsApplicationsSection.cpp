/*
 * Shows the controller's running applications as rows of check boxes and keeps them in step with
 * it. The list passes through listedApps() into shownApps_, the snapshot that rebuildRows() turns
 * into widgets and that sync() compares with the current list. A toggle goes straight to the
 * controller, and its notification returns to sync(), which sets the boxes with their signals
 * blocked. Compatibility mode is read once in the constructor, so the whole-app card and the KEEP
 * column exist, or not, for the section's lifetime.
 */
#include "ui/settings/SettingsApplicationsSection.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/OmbryApplicationIcon.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryGlassCard.h"
#include "ui/theme/OmbrySectionEyebrow.h"
#include "ui/theme/OmbrySymbols.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// A check box centred in a column of the list, with its label hidden.
QWidget* boxColumn(QCheckBox* box, QWidget* parent) {
    auto* frame = new QWidget(parent);
    frame->setFixedWidth(SettingsApplicationsSection::columnWidth);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the box to the layout makes the frame its parent, so it goes away with the frame and
    // the row around it.
    layout->addWidget(box, 0, Qt::AlignCenter);
    return frame;
}

QLabel* caption(const QString& key, QWidget* parent) {
    QLabel* label =
        settingsLabel(OmbryLanguagePreferences::shared().localized(key),
                      ombryFont(9, QFont::DemiBold), SettingsInk::subInk, false, parent);
    label->setFixedWidth(SettingsApplicationsSection::columnWidth);
    // Must follow settingsLabel(), which has already set the interface's leading alignment.
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SettingsApplicationsSection::SettingsApplicationsSection(QWidget* parent)
    : QWidget(parent), app_(OmbryController::shared()) {
    setObjectName(QStringLiteral("applicationsSection"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(17);
    column->addWidget(
        settingsHeading(QStringLiteral("APPLICATIONS"), QStringLiteral("A thoughtful workflow."),
                        QStringLiteral("Exclude apps from the background effect."), this));

    // Read before anything is built: the whole-app card, the KEEP caption and each row's keep box
    // depend on this one value, so header and rows cannot disagree.
    shownCompatibility_ = app_.compatibilityMode();
    if (shownCompatibility_) {
        auto* card = new OmbryGlassCard(16, this);
        card->setObjectName(QStringLiteral("wholeAppCard"));
        card->contentLayout()->setSpacing(8);
        wholeApp_ = new QCheckBox(
            language.localized(QStringLiteral("Keep all windows of the active app clear")), card);
        wholeApp_->setObjectName(QStringLiteral("wholeAppToggle"));
        wholeApp_->setFont(ombryFont(12, QFont::Medium));
        // The comparison skips toggles that match the controller's state; those made by sync() do
        // not arrive at all, since it blocks the signal.
        connect(wholeApp_, &QCheckBox::toggled, this, [this](bool on) {
            if (app_.wholeAppFocus() != on) {
                app_.setWholeAppFocus(on);
            }
        });
        card->contentLayout()->addWidget(wholeApp_);
        card->contentLayout()->addWidget(settingsLabel(
            language.localized(QStringLiteral("Compatibility mode only. Select KEEP for "
                                              "applications you want to keep clear together when "
                                              "one is active.")),
            ombryFont(11), SettingsInk::subInk, true, card));
        wholeAppCard_ = card;
        column->addWidget(card);
    }

    auto* info = new OmbryGlassCard(16, this);
    auto* infoRow = new QHBoxLayout;
    infoRow->setSpacing(8);
    infoRow->addWidget(
        new SettingsSymbolIcon(QStringLiteral("info.circle"), 11, SettingsInk::bronze, info));
    infoRow->addWidget(
        settingsLabel(language.localized(QStringLiteral(
                          "Ignored apps won't trigger the focus backdrop when active.")),
                      ombryFont(11), SettingsInk::subInk, true, info),
        1);
    refresh_ = new QPushButton(language.localized(QStringLiteral("Refresh")), info);
    refresh_->setObjectName(QStringLiteral("refreshApps"));
    refresh_->setFont(ombryFont(11));
    // The ink is resolved to a plain colour at this point, so the icon itself does not hold a
    // colour role.
    refresh_->setIcon(ombrySymbolIcon(QStringLiteral("arrow.clockwise"),
                                      settingsInkColor(SettingsInk::primary, this), 12));
    settingsStyleButton(refresh_, false);
    // Nothing is rebuilt here. The controller refreshes its list, and a change of runningApps then
    // leads to sync().
    connect(refresh_, &QPushButton::clicked, this, [this] { app_.updateRunningApps(); });
    infoRow->addWidget(refresh_);
    info->contentLayout()->addLayout(infoRow);
    column->addWidget(info);

    auto* listCard = new OmbryGlassCard(16, this);
    listCard->setObjectName(QStringLiteral("runningAppsCard"));
    listCard->contentLayout()->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(new OmbrySectionEyebrow(QStringLiteral("Running applications"), listCard));
    header->addStretch(1);
    if (shownCompatibility_) {
        keepCaption_ = caption(QStringLiteral("KEEP"), listCard);
        header->addWidget(keepCaption_);
    }
    header->addWidget(caption(QStringLiteral("IGNORE"), listCard));
    listCard->contentLayout()->addLayout(header);
    list_ = new QVBoxLayout;
    list_->setSpacing(0);
    // The layout must be inside the card before rebuildRows() runs, because that method finds the
    // parent for its widgets through list_->parentWidget(), which is null for a layout not yet
    // placed.
    listCard->contentLayout()->addLayout(list_);
    column->addWidget(listCard);

    ombryOnPropertyChange(
        &app_, this,
        {OmbryControllerProperty::runningApps, OmbryControllerProperty::wholeAppFocus,
         OmbryControllerProperty::ignoredApps, OmbryControllerProperty::companionApps},
        [this] { sync(); });
    // Called directly because shownApps_ starts empty. With no applications running, sync() would
    // see two equal empty lists, skip the rebuild and leave the card without its hint. The sync()
    // that follows then sets the boxes of the new rows.
    rebuildRows();
    sync();
}

// Keeps the controller's order and any duplicates. Since sync() compares filtered lists, this
// application's own entry coming or going does not cause a rebuild.
QList<AppChoice> SettingsApplicationsSection::listedApps(const QList<AppChoice>& running) {
    QList<AppChoice> listed;
    for (const AppChoice& app : running) {
        if (!ombryIsOwnApplication(app.bundleID)) {
            listed.append(app);
        }
    }
    return listed;
}

// Replaces all rows instead of patching them. The new boxes start unchecked, so a caller must let
// sync() set them afterwards. The old widgets are deleted at once, which means this must not run
// from a signal of one of their boxes.
void SettingsApplicationsSection::rebuildRows() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    for (const Row& row : std::as_const(rows_)) {
        // Deleting the row widget also takes its boxes and their connections with it, and removes
        // it from list_.
        delete row.widget;
    }
    rows_.clear();
    delete empty_;
    // Deleting null does nothing, so the first run is fine. The reset matters because emptyLabel()
    // hands the pointer out and the next rebuild deletes it again.
    empty_ = nullptr;
    // Stored before the early return, so that an empty list is remembered as shown and sync() does
    // not rebuild it each time.
    shownApps_ = listedApps(app_.runningApps());
    QWidget* card = list_->parentWidget();

    if (shownApps_.isEmpty()) {
        empty_ = settingsLabel(
            language.localized(QStringLiteral("Open an app and select Refresh to see it here.")),
            ombryFont(12), SettingsInk::subInk, true, card);
        empty_->setObjectName(QStringLiteral("emptyAppList"));
        empty_->setContentsMargins(0, 20, 0, 20);
        list_->addWidget(empty_);
        return;
    }
    for (const AppChoice& app : std::as_const(shownApps_)) {
        Row row;
        row.app = app;
        row.widget = new QWidget(card);
        row.widget->setObjectName(QStringLiteral("appRow"));
        auto* outer = new QVBoxLayout(row.widget);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 7, 0, 7);
        line->setSpacing(10);
        auto* icon = new QLabel(row.widget);
        icon->setFixedSize(25, 25);
        icon->setPixmap(ombryApplicationIcon(app.bundleID).pixmap(QSize(25, 25)));
        icon->setScaledContents(true);
        line->addWidget(icon);
        QLabel* name =
            settingsLabel(app.name, ombryFont(12), SettingsInk::primary, false, row.widget);
        name->setObjectName(QStringLiteral("appName"));
        name->setMinimumWidth(40);
        // Ignored drops the text's own width from the layout, so a long name cannot push the boxes
        // out of the card. The minimum of 40 keeps part of it visible.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1);
        // Copied so that the handlers own their identifier; app refers into shownApps_, which the
        // next rebuild replaces.
        const QString id = app.bundleID;
        if (shownCompatibility_) {
            row.keep = new QCheckBox(row.widget);
            row.keep->setAccessibleName(
                language.formatted(QStringLiteral("Keep %@ clear"), app.name));
            connect(row.keep, &QCheckBox::toggled, this,
                    [this, id](bool on) { app_.setCompanion(id, on); });
            settingsStyleCheckBox(row.keep);
            line->addWidget(boxColumn(row.keep, row.widget));
        }
        row.ignore = new QCheckBox(row.widget);
        row.ignore->setAccessibleName(language.formatted(QStringLiteral("Ignore %@"), app.name));
        connect(row.ignore, &QCheckBox::toggled, this,
                [this, id](bool on) { app_.setIgnored(id, on); });
        settingsStyleCheckBox(row.ignore);
        line->addWidget(boxColumn(row.ignore, row.widget));
        outer->addLayout(line);
        outer->addWidget(new SettingsRule(false, row.widget));
        list_->addWidget(row.widget);
        rows_.append(row);
    }
}

// Rows come first and boxes second, since a rebuild leaves boxes unchecked. The list comparison
// takes order into account, so the same applications in another order are rebuilt too, while a
// change in the sets alone only moves check marks.
void SettingsApplicationsSection::sync() {
    if (listedApps(app_.runningApps()) != shownApps_) {
        rebuildRows();
    }
    if (wholeApp_) {
        const QSignalBlocker block(wholeApp_);
        wholeApp_->setChecked(app_.wholeAppFocus());
    }
    for (const Row& row : std::as_const(rows_)) {
        if (row.keep) {
            // The row handlers have no comparison of their own. Without the block, checking the
            // box for an application already in companionApps() would call setCompanion(id, true)
            // again from inside the notification.
            const QSignalBlocker block(row.keep);
            row.keep->setChecked(app_.companionApps().contains(row.app.bundleID));
        }
        const QSignalBlocker block(row.ignore);
        row.ignore->setChecked(app_.ignoredApps().contains(row.app.bundleID));
    }
}
