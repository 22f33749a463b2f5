#include "ui/settings/SettingsAppearanceSection.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryBackdropSettingsCard.h"
#include "ui/menu/OmbryDesktopPreview.h"
#include "ui/menu/OmbryPresetTile.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/settings/BackdropControls.h"
#include "ui/settings/OmbryAppearancePicker.h"
#include "ui/settings/OmbryLanguagePicker.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryGlassCard.h"
#include "ui/theme/OmbrySectionEyebrow.h"
#include "values/RawValueEnum.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SettingsAppearanceSection::SettingsAppearanceSection(QWidget* parent)
    : QWidget(parent), m_app(OmbryController::shared()) {
    setObjectName(QStringLiteral("appearanceSection"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(settingsHeading(
        QStringLiteral("APPEARANCE"), QStringLiteral("Make space for clarity."),
        QStringLiteral("Follow macOS or choose your own Light / Dark look."), this));

    // Interface appearance and language.
    auto* interface = new OmbryGlassCard(16, this);
    interface->contentLayout()->setSpacing(11);
    interface->contentLayout()->addWidget(
        new OmbrySectionEyebrow(QStringLiteral("Interface appearance"), interface));
    interface->contentLayout()->addWidget(new OmbryAppearancePicker(interface));
    interface->contentLayout()->addWidget(new SettingsRule(false, interface));
    interface->contentLayout()->addWidget(new OmbryLanguagePicker(interface));
    column->addWidget(interface);

    // Live preview.
    auto* preview = new OmbryGlassCard(16, this);
    preview->contentLayout()->setSpacing(12);
    auto* previewHeader = new QHBoxLayout;
    previewHeader->addWidget(
        new OmbrySectionEyebrow(QStringLiteral("Live focus preview"), preview));
    previewHeader->addStretch(1);
    previewHeader->addWidget(
        settingsLabel(language.localized(QStringLiteral("ACTIVE WINDOW STAYS SHARP")),
                      ombryFont(9, QFont::Medium, OmbryFontDesign::standard, 0.75),
                      SettingsInk::subInk, false, preview));
    preview->contentLayout()->addLayout(previewHeader);
    preview->contentLayout()->addWidget(new OmbryDesktopPreview(preview));
    column->addWidget(preview);

    // Presets.
    auto* presets = new OmbryGlassCard(16, this);
    presets->contentLayout()->setSpacing(12);
    presets->contentLayout()->addWidget(
        new OmbrySectionEyebrow(QStringLiteral("Focus presets"), presets));
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(9);
    for (const OmbryPreset preset : allCases<OmbryPreset>()) {
        auto* tile = new OmbryPresetTile(preset, true, presets);
        m_tiles.append(tile);
        tiles->addWidget(tile, 1);
    }
    presets->contentLayout()->addLayout(tiles);
    column->addWidget(presets);

    // Backdrop and compatibility mode.
    auto* backdrop = new OmbryGlassCard(16, this);
    QVBoxLayout* card = backdrop->contentLayout();
    card->setSpacing(16);
    card->addWidget(new OmbrySectionEyebrow(QStringLiteral("Background & motion"), backdrop));
    card->addWidget(new BackdropControls(false, backdrop));
    card->addWidget(new SettingsRule(false, backdrop));
    m_compatibility = new QCheckBox(
        language.localized(QStringLiteral("Compatibility mode (moving focus cutout)")), backdrop);
    m_compatibility->setObjectName(QStringLiteral("compatibilityToggle"));
    m_compatibility->setFont(ombryFont(12, QFont::Medium));
    connect(m_compatibility, &QCheckBox::toggled, this, [this](bool on) {
        if (m_app.compatibilityMode() != on) {
            m_app.setCompatibilityMode(on);
        }
    });
    card->addWidget(m_compatibility);
    card->addWidget(settingsLabel(
        language.localized(QStringLiteral(
            "Off by default. Enable only when macOS will not position the stationary layer. This "
            "alternative follows the focused window and needs Accessibility permission.")),
        ombryFont(11), SettingsInk::subInk, true, backdrop));
    m_allowAccessibility =
        new QPushButton(language.localized(QStringLiteral("Allow Accessibility")), backdrop);
    m_allowAccessibility->setObjectName(QStringLiteral("allowAccessibility"));
    settingsStyleButton(m_allowAccessibility, false);
    connect(m_allowAccessibility, &QPushButton::clicked, this,
            [this] { m_app.askForAccessibility(); });
    card->addWidget(m_allowAccessibility, 0, Qt::AlignLeading);
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(10);
    auto* apply = new QPushButton(language.localized(QStringLiteral("Apply Settings")), backdrop);
    apply->setObjectName(QStringLiteral("applySettings"));
    settingsStyleButton(apply, true);
    connect(apply, &QPushButton::clicked, this, [this] { m_app.applySettings(); });
    applyRow->addWidget(apply);
    m_feedback = settingsLabel(QString(), ombryFont(11), SettingsInk::subInk, true, backdrop);
    m_feedback->setObjectName(QStringLiteral("applyFeedback"));
    applyRow->addWidget(m_feedback, 1);
    card->addLayout(applyRow);
    m_status = settingsSymbolLabel(QStringLiteral("info.circle"), QString(), ombryFont(11),
                                   SettingsInk::subInk, 3, backdrop);
    card->addWidget(m_status);
    column->addWidget(backdrop);

    connect(&m_app, &OmbryController::objectDidChange, this, &SettingsAppearanceSection::sync);
    sync();
    restyle();
}

void SettingsAppearanceSection::restyle() {
    const bool light = ombryIsLight(this);
    for (OmbryPresetTile* tile : m_tiles) {
        tile->setLight(light);
    }
    for (OmbrySectionEyebrow* eyebrow : findChildren<OmbrySectionEyebrow*>()) {
        eyebrow->refresh();
    }
}

void SettingsAppearanceSection::sync() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    {
        const QSignalBlocker block(m_compatibility);
        m_compatibility->setChecked(m_app.compatibilityMode());
    }
    m_allowAccessibility->setVisible(m_app.compatibilityMode() && !m_app.hasAccessibility());
    m_feedback->setText(OmbryBackdropSettingsCard::feedbackText(m_app));
    m_status->setText(language.localized(message(m_app.backdropStatus())));
}
