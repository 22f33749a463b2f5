/*
 * Stacks four glass cards and connects the controls of the last one to the shared controller. A
 * click or toggle calls the controller; its property notifications come back to sync(), which
 * writes the current state into the check box, the permission button and the two text lines.
 * restyle() is a separate path that hands light or dark to the tiles and refreshes the eyebrows.
 * The constructor runs both at the end, once the widgets they touch exist.
 */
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
#include "ui/theme/OmbryTextDirection.h"
#include "values/RawValueEnum.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SettingsAppearanceSection::SettingsAppearanceSection(QWidget* parent)
    : QWidget(parent), app_(OmbryController::shared()) {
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
    // The tiles are kept in the order of allCases(), which is also their order on screen. tiles_
    // exists so that restyle() can reach them; the card owns them.
    for (const OmbryPreset preset : allCases<OmbryPreset>()) {
        auto* tile = new OmbryPresetTile(preset, true, presets);
        tiles_.append(tile);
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
    compatibility_ = new QCheckBox(
        language.localized(QStringLiteral("Compatibility mode (moving focus cutout)")), backdrop);
    compatibility_->setObjectName(QStringLiteral("compatibilityToggle"));
    compatibility_->setFont(ombryFont(12, QFont::Medium));
    // sync() blocks the box's signals, so this runs for changes that come from elsewhere, such as
    // the user's click. The comparison drops a toggle that would set the mode the controller
    // already has.
    connect(compatibility_, &QCheckBox::toggled, this, [this](bool on) {
        if (app_.compatibilityMode() != on) {
            app_.setCompatibilityMode(on);
        }
    });
    card->addWidget(compatibility_);
    card->addWidget(settingsLabel(
        language.localized(QStringLiteral(
            "Off by default. Enable only when macOS will not position the stationary layer. This "
            "alternative follows the focused window and needs Accessibility permission.")),
        ombryFont(11), SettingsInk::subInk, true, backdrop));
    allowAccessibility_ =
        new QPushButton(language.localized(QStringLiteral("Allow Accessibility")), backdrop);
    allowAccessibility_->setObjectName(QStringLiteral("allowAccessibility"));
    settingsStyleButton(allowAccessibility_, false);
    // The click only passes the request on. The button disappears later, when a change of
    // hasAccessibility brings sync() round again.
    connect(allowAccessibility_, &QPushButton::clicked, this,
            [this] { app_.askForAccessibility(); });
    card->addWidget(allowAccessibility_, 0, Qt::AlignLeading);
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(10);
    auto* apply = new QPushButton(language.localized(QStringLiteral("Apply Settings")), backdrop);
    apply->setObjectName(QStringLiteral("applySettings"));
    settingsStyleButton(apply, true);
    connect(apply, &QPushButton::clicked, this, [this] { app_.applySettings(); });
    applyRow->addWidget(apply);
    // Created empty; sync() supplies the text.
    feedback_ = settingsLabel(QString(), ombryFont(11), SettingsInk::subInk, true, backdrop);
    feedback_->setObjectName(QStringLiteral("applyFeedback"));
    // settingsLabel() aligns wrapping text to the top. This has to come after it, so that a single
    // line of feedback sits level with the button beside it.
    ombryAlignToInterface(feedback_, Qt::AlignVCenter);
    applyRow->addWidget(feedback_, 1, Qt::AlignVCenter);
    card->addLayout(applyRow);
    // Holds no text until sync() runs. The limit of 3 lines bounds how far a long status can
    // stretch the card.
    status_ = settingsSymbolLabel(QStringLiteral("info.circle"), QString(), ombryFont(11),
                                  SettingsInk::subInk, 3, backdrop);
    card->addWidget(status_);
    column->addWidget(backdrop);

    // The list names the controller state that sync() shows. A new value read there needs its
    // property added here, or the section keeps the old text until one of the others changes.
    ombryOnPropertyChange(
        &app_, this,
        {OmbryControllerProperty::compatibilityMode, OmbryControllerProperty::hasAccessibility,
         OmbryControllerProperty::applyFeedback, OmbryControllerProperty::backdropStatus},
        [this] { sync(); });
    // Fills in the starting state: the box was created unchecked and both text lines empty. sync()
    // uses its widgets without null checks, so it cannot move above their creation.
    sync();
    restyle();
}

// Public because the constructor's call covers only the look at creation time. The light flag is
// read from this widget once and handed to each tile, so the tiles agree with one another.
void SettingsAppearanceSection::restyle() {
    const bool light = ombryIsLight(this);
    for (OmbryPresetTile* tile : tiles_) {
        tile->setLight(light);
    }
    // The eyebrows are not stored. findChildren() searches the whole subtree, so one added to any
    // card later is picked up without further work.
    for (OmbrySectionEyebrow* eyebrow : findChildren<OmbrySectionEyebrow*>()) {
        eyebrow->refresh();
    }
}

void SettingsAppearanceSection::sync() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    {
        // setChecked() would otherwise emit toggled and run the handler from the constructor in
        // the middle of a controller notification. The braces end the block straight after the
        // update, so the user's next click is heard.
        const QSignalBlocker block(compatibility_);
        compatibility_->setChecked(app_.compatibilityMode());
    }
    // The button shows only while the mode is on and the permission is missing. Mode on with
    // permission granted hides it, and so does mode off, whatever the permission.
    allowAccessibility_->setVisible(app_.compatibilityMode() && !app_.hasAccessibility());
    feedback_->setText(OmbryBackdropSettingsCard::feedbackText(app_));
    // message() yields a text key for the status, which is looked up on each call. The language is
    // therefore read afresh here, unlike for the captions set in the constructor.
    status_->setText(language.localized(message(app_.backdropStatus())));
}
