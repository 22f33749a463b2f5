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
    layout->addWidget(box, 0, Qt::AlignCenter);
    return frame;
}

QLabel* caption(const QString& key, QWidget* parent) {
    QLabel* label =
        settingsLabel(OmbryLanguagePreferences::shared().localized(key),
                      ombryFont(9, QFont::DemiBold), SettingsInk::subInk, false, parent);
    label->setFixedWidth(SettingsApplicationsSection::columnWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SettingsApplicationsSection::SettingsApplicationsSection(QWidget* parent)
    : QWidget(parent), m_app(OmbryController::shared()) {
    setObjectName(QStringLiteral("applicationsSection"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(17);
    column->addWidget(
        settingsHeading(QStringLiteral("APPLICATIONS"), QStringLiteral("A thoughtful workflow."),
                        QStringLiteral("Exclude apps from the background effect."), this));

    m_shownCompatibility = m_app.compatibilityMode();
    if (m_shownCompatibility) {
        auto* card = new OmbryGlassCard(16, this);
        card->setObjectName(QStringLiteral("wholeAppCard"));
        card->contentLayout()->setSpacing(8);
        m_wholeApp = new QCheckBox(
            language.localized(QStringLiteral("Keep all windows of the active app clear")), card);
        m_wholeApp->setObjectName(QStringLiteral("wholeAppToggle"));
        m_wholeApp->setFont(ombryFont(12, QFont::Medium));
        connect(m_wholeApp, &QCheckBox::toggled, this, [this](bool on) {
            if (m_app.wholeAppFocus() != on) {
                m_app.setWholeAppFocus(on);
            }
        });
        card->contentLayout()->addWidget(m_wholeApp);
        card->contentLayout()->addWidget(settingsLabel(
            language.localized(QStringLiteral("Compatibility mode only. Select KEEP for "
                                              "applications you want to keep clear together when "
                                              "one is active.")),
            ombryFont(11), SettingsInk::subInk, true, card));
        m_wholeAppCard = card;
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
    m_refresh = new QPushButton(language.localized(QStringLiteral("Refresh")), info);
    m_refresh->setObjectName(QStringLiteral("refreshApps"));
    m_refresh->setFont(ombryFont(11));
    m_refresh->setIcon(ombrySymbolIcon(QStringLiteral("arrow.clockwise"),
                                       settingsInkColor(SettingsInk::primary, this), 12));
    settingsStyleButton(m_refresh, false);
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_app.updateRunningApps(); });
    infoRow->addWidget(m_refresh);
    info->contentLayout()->addLayout(infoRow);
    column->addWidget(info);

    auto* listCard = new OmbryGlassCard(16, this);
    listCard->setObjectName(QStringLiteral("runningAppsCard"));
    listCard->contentLayout()->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(new OmbrySectionEyebrow(QStringLiteral("Running applications"), listCard));
    header->addStretch(1);
    if (m_shownCompatibility) {
        m_keepCaption = caption(QStringLiteral("KEEP"), listCard);
        header->addWidget(m_keepCaption);
    }
    header->addWidget(caption(QStringLiteral("IGNORE"), listCard));
    listCard->contentLayout()->addLayout(header);
    m_list = new QVBoxLayout;
    m_list->setSpacing(0);
    listCard->contentLayout()->addLayout(m_list);
    column->addWidget(listCard);

    connect(&m_app, &OmbryController::objectDidChange, this, &SettingsApplicationsSection::sync);
    rebuildRows();
    sync();
}

QList<AppChoice> SettingsApplicationsSection::listedApps(const QList<AppChoice>& running) {
    QList<AppChoice> listed;
    for (const AppChoice& app : running) {
        if (!ombryIsOwnApplication(app.bundleID)) {
            listed.append(app);
        }
    }
    return listed;
}

void SettingsApplicationsSection::rebuildRows() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    for (const Row& row : std::as_const(m_rows)) {
        delete row.widget;
    }
    m_rows.clear();
    delete m_empty;
    m_empty = nullptr;
    m_shownApps = listedApps(m_app.runningApps());
    QWidget* card = m_list->parentWidget();

    if (m_shownApps.isEmpty()) {
        m_empty = settingsLabel(
            language.localized(QStringLiteral("Open an app and select Refresh to see it here.")),
            ombryFont(12), SettingsInk::subInk, true, card);
        m_empty->setObjectName(QStringLiteral("emptyAppList"));
        m_empty->setContentsMargins(0, 20, 0, 20);
        m_list->addWidget(m_empty);
        return;
    }
    for (const AppChoice& app : std::as_const(m_shownApps)) {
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
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1);
        const QString id = app.bundleID;
        if (m_shownCompatibility) {
            row.keep = new QCheckBox(row.widget);
            row.keep->setAccessibleName(
                language.formatted(QStringLiteral("Keep %@ clear"), app.name));
            connect(row.keep, &QCheckBox::toggled, this,
                    [this, id](bool on) { m_app.setCompanion(id, on); });
            line->addWidget(boxColumn(row.keep, row.widget));
        }
        row.ignore = new QCheckBox(row.widget);
        row.ignore->setAccessibleName(language.formatted(QStringLiteral("Ignore %@"), app.name));
        connect(row.ignore, &QCheckBox::toggled, this,
                [this, id](bool on) { m_app.setIgnored(id, on); });
        line->addWidget(boxColumn(row.ignore, row.widget));
        outer->addLayout(line);
        outer->addWidget(new SettingsRule(false, row.widget));
        m_list->addWidget(row.widget);
        m_rows.append(row);
    }
}

void SettingsApplicationsSection::sync() {
    if (listedApps(m_app.runningApps()) != m_shownApps) {
        rebuildRows();
    }
    if (m_wholeApp) {
        const QSignalBlocker block(m_wholeApp);
        m_wholeApp->setChecked(m_app.wholeAppFocus());
    }
    for (const Row& row : std::as_const(m_rows)) {
        if (row.keep) {
            const QSignalBlocker block(row.keep);
            row.keep->setChecked(m_app.companionApps().contains(row.app.bundleID));
        }
        const QSignalBlocker block(row.ignore);
        row.ignore->setChecked(m_app.ignoredApps().contains(row.app.bundleID));
    }
}
