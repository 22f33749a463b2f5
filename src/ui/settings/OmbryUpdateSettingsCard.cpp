/*
 * Builds the settings card for software updates: a header with the check button, a line of detail
 * and a checkbox for automatic checks. The manager holds the setting; the checkbox passes the
 * user's toggles to it, and sync() copies its state back on each change it signals. Text and
 * colours are renewed separately, by retranslate() and restyle(), when the language or the
 * appearance changes. The button listens for such changes itself, so neither method touches it.
 */
#include "ui/settings/OmbryUpdateSettingsCard.h"

#include "engine/OmbryUpdateManager.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/OmbryUpdateCheckButton.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTheme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr qreal kTitleSize = 13;

// Leaves the disabled group as it is; the active and inactive groups match, so the text looks the
// same when the window is in the background.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, color);
    }
    label->setPalette(p);
}

} // namespace

OmbryUpdateSettingsCard::OmbryUpdateSettingsCard(OmbryUpdateManager* manager, QWidget* parent)
    : OmbryGlassCard(16, parent),
      manager_(manager != nullptr ? manager : &OmbryUpdateManager::shared()) {
    setObjectName(QStringLiteral("updateSettingsCard"));
    contentLayout()->setSpacing(8);

    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    symbol_ = new QLabel(header);
    symbol_->setFixedSize(17, 17);
    symbol_->setAlignment(Qt::AlignCenter);
    row->addWidget(symbol_);
    title_ = new QLabel(header);
    title_->setFont(ombryFont(kTitleSize, QFont::DemiBold));
    row->addWidget(title_);
    row->addStretch(1);
    // Gets the manager already resolved above, so the button and the card work with the same one
    // even when null was passed in.
    button_ = new OmbryUpdateCheckButton(manager_, false, header);
    row->addWidget(button_);
    contentLayout()->addWidget(header);

    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("updateDetail"));
    detail_->setFont(ombryFont(11));
    detail_->setWordWrap(true);
    contentLayout()->addWidget(detail_);

    automatic_ = new QCheckBox(this);
    automatic_->setObjectName(QStringLiteral("automaticUpdateChecks"));
    automatic_->setFont(ombryFont(11));
    // Decided once, at construction: sync() later updates the check mark and the enabled state but
    // not the visibility.
    automatic_->setVisible(manager_ && manager_->configurationIsValid());
    // Connected before the first sync(), which is harmless because sync() blocks the checkbox's
    // signals.
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        if (manager_) {
            manager_->setAutomaticallyChecks(on);
        }
    });
    contentLayout()->addWidget(automatic_);
    if (manager_) {
        connect(manager_, &OmbryUpdateManager::objectDidChange, this,
                &OmbryUpdateSettingsCard::sync);
    }
    sync();

    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryUpdateSettingsCard::retranslate);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryUpdateSettingsCard::restyle);
    retranslate();
    restyle();
}

void OmbryUpdateSettingsCard::retranslate() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    title_->setText(language.localized(QStringLiteral("Software Updates")));
    // A manager that has since been deleted counts as not configured, so the detail line falls
    // back to the second text.
    const bool valid = manager_ && manager_->configurationIsValid();
    detail_->setText(language.localized(
        valid ? QStringLiteral("OMBRY checks for new versions automatically once you allow it.")
              : QStringLiteral("Update feed not configured.")));
    automatic_->setText(language.localized(QStringLiteral("Check for updates once a day")));
}

void OmbryUpdateSettingsCard::sync() {
    // setChecked() would otherwise emit toggled, and the handler would write the value just read
    // back to the manager as if the user had chosen it. The block ends with the function.
    const QSignalBlocker block(automatic_);
    automatic_->setChecked(manager_ && manager_->automaticallyChecks());
    automatic_->setEnabled(manager_ && manager_->isStarted());
}

void OmbryUpdateSettingsCard::restyle() {
    restyling_ = true;
    // Resolved against this card, so the colours suit the appearance it is shown in.
    const QColor ink = OmbryTheme::ink().resolved(this);
    setTextColor(title_, ink);
    setTextColor(detail_, OmbryTheme::subInk().resolved(this));
    // The pixmap has its colour baked in, so a new ink needs a new pixmap. At 13 it sits centred
    // in the 17 by 17 label.
    symbol_->setPixmap(
        ombrySymbolPixmap(QStringLiteral("arrow.triangle.2.circlepath"), kTitleSize, ink, this));
    restyling_ = false;
}

void OmbryUpdateSettingsCard::changeEvent(QEvent* event) {
    OmbryGlassCard::changeEvent(event);
    // A palette change that arrives while restyle() is setting colours is ignored, so restyle() is
    // not entered a second time.
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}
