#include "ui/settings/OmbryUpdateSettingsCard.h"

#include "app/core/OmbryUpdateManager.h"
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
      m_manager(manager != nullptr ? manager : &OmbryUpdateManager::shared()) {
    setObjectName(QStringLiteral("updateSettingsCard"));
    contentLayout()->setSpacing(8);

    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    m_symbol = new QLabel(header);
    m_symbol->setFixedSize(17, 17);
    m_symbol->setAlignment(Qt::AlignCenter);
    row->addWidget(m_symbol);
    m_title = new QLabel(header);
    m_title->setFont(ombryFont(kTitleSize, QFont::DemiBold));
    row->addWidget(m_title);
    row->addStretch(1);
    m_button = new OmbryUpdateCheckButton(m_manager, false, header);
    row->addWidget(m_button);
    contentLayout()->addWidget(header);

    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("updateDetail"));
    m_detail->setFont(ombryFont(11));
    m_detail->setWordWrap(true);
    contentLayout()->addWidget(m_detail);

    m_automatic = new QCheckBox(this);
    m_automatic->setObjectName(QStringLiteral("automaticUpdateChecks"));
    m_automatic->setFont(ombryFont(11));
    m_automatic->setVisible(m_manager && m_manager->configurationIsValid());
    connect(m_automatic, &QCheckBox::toggled, this, [this](bool on) {
        if (m_manager) {
            m_manager->setAutomaticallyChecks(on);
        }
    });
    contentLayout()->addWidget(m_automatic);
    if (m_manager) {
        connect(m_manager, &OmbryUpdateManager::objectDidChange, this,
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
    m_title->setText(language.localized(QStringLiteral("Software Updates")));
    const bool valid = m_manager && m_manager->configurationIsValid();
    m_detail->setText(language.localized(
        valid ? QStringLiteral("OMBRY checks for new versions automatically once you allow it.")
              : QStringLiteral("Update feed not configured.")));
    m_automatic->setText(language.localized(QStringLiteral("Check for updates once a day")));
}

void OmbryUpdateSettingsCard::sync() {
    const QSignalBlocker block(m_automatic);
    m_automatic->setChecked(m_manager && m_manager->automaticallyChecks());
    m_automatic->setEnabled(m_manager && m_manager->isStarted());
}

void OmbryUpdateSettingsCard::restyle() {
    m_restyling = true;
    const QColor ink = OmbryTheme::ink().resolved(this);
    setTextColor(m_title, ink);
    setTextColor(m_detail, OmbryTheme::subInk().resolved(this));
    m_symbol->setPixmap(
        ombrySymbolPixmap(QStringLiteral("arrow.triangle.2.circlepath"), kTitleSize, ink, this));
    m_restyling = false;
}

void OmbryUpdateSettingsCard::changeEvent(QEvent* event) {
    OmbryGlassCard::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_restyling) {
        restyle();
    }
}
