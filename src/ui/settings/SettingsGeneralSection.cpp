/*
 * Builds the General page once, in the constructor, and afterwards only refreshes the parts that
 * follow the controller. User actions run one way: a flipped switch or the button calls the
 * controller. Its state comes back through a property subscription that runs sync(), which
 * rewrites the switches, the login error, the key chip and the status. The fixed texts are looked
 * up during construction, so they keep their language for the life of the section.
 */
#include "ui/settings/SettingsGeneralSection.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMark.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryGlassCard.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// app_ is a reference, so the controller has to outlive this widget. The widgets that sync()
// writes to must all exist before the subscription and the first sync() at the end.
SettingsGeneralSection::SettingsGeneralSection(QWidget* parent)
    : QWidget(parent), app_(OmbryController::shared()) {
    setObjectName(QStringLiteral("generalSection"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(17);
    // settingsHeading() and the preference rows take keys and look them up themselves, while
    // settingsLabel() expects text that is already localised.
    column->addWidget(
        settingsHeading(QStringLiteral("GENERAL"), QStringLiteral("A quieter workspace."),
                        QStringLiteral("Fine-tune how OMBRY creates room for focus."), this));

    // Welcome card.
    auto* welcome = new OmbryGlassCard(17, this);
    auto* welcomeRow = new QHBoxLayout;
    welcomeRow->setSpacing(15);
    welcomeRow->addWidget(new OmbryMark(63, welcome));
    auto* welcomeTexts = new QVBoxLayout;
    welcomeTexts->setSpacing(5);
    // This stretch and the equal one below the texts keep them vertically centred when the row is
    // taller than they are.
    welcomeTexts->addStretch(1);
    welcomeTexts->addWidget(
        settingsLabel(language.localized(QStringLiteral("Less noise. More focus.")),
                      ombryFont(17, QFont::DemiBold), SettingsInk::ink, true, welcome));
    welcomeTexts->addWidget(settingsLabel(
        language.localized(QStringLiteral("Everything you need, without the distractions.")),
        ombryFont(11), SettingsInk::subInk, true, welcome));
    welcomeTexts->addStretch(1);
    welcomeRow->addLayout(welcomeTexts, 1);
    welcome->contentLayout()->addLayout(welcomeRow);
    column->addWidget(welcome);

    // Overlay and launch at login.
    auto* switches = new OmbryGlassCard(16, this);
    switches->contentLayout()->setSpacing(14);
    overlay_ = new SettingsPreferenceRow(
        QStringLiteral("Focus overlay"),
        QStringLiteral("Keep the active window clear and soften the rest."),
        QStringLiteral("circle.dotted.circle"), switches);
    overlay_->setObjectName(QStringLiteral("overlayRow"));
    // The controller is called only when its state differs from the switch. If the overlay is
    // enabled and the user switches it off, on is false and isEnabled() true, so
    // setIsEnabled(false) runs.
    connect(overlay_, &SettingsPreferenceRow::toggled, this, [this](bool on) {
        if (app_.isEnabled() != on) {
            app_.setIsEnabled(on);
        }
    });
    switches->contentLayout()->addWidget(overlay_);
    switches->contentLayout()->addWidget(new SettingsRule(false, switches));
    login_ = new SettingsPreferenceRow(QStringLiteral("Launch at login"),
                                       QStringLiteral("Have OMBRY ready when your Mac starts."),
                                       QStringLiteral("power"), switches);
    login_->setObjectName(QStringLiteral("loginRow"));
    // Every flip is passed on without a comparison. If launchAtLogin() is still false after an
    // attempt to switch on, sync() puts the switch back to off; setValue() emits no toggled(), so
    // that does not start another attempt.
    connect(login_, &SettingsPreferenceRow::toggled, this, [this](bool on) {
        app_.updateLaunchAtLogin(on);
        // A failure like the last one publishes no change, yet the
        // switch was flipped: show what is stored after every attempt.
        sync();
    });
    switches->contentLayout()->addWidget(login_);
    // Created empty; sync() supplies the text and hides the label while there is no error, so that
    // the layout gives it no room.
    loginError_ = settingsLabel(QString(), ombryFont(10.5), SettingsInk::error, true, switches);
    loginError_->setObjectName(QStringLiteral("loginError"));
    switches->contentLayout()->addWidget(loginError_);
    switches->contentLayout()->addWidget(settingsLabel(
        language.localized(QStringLiteral("Launch at login may require a signed app installed in "
                                          "Applications, not a Debug build started directly from "
                                          "Xcode.")),
        ombryFont(10.5), SettingsInk::subInk, true, switches));
    column->addWidget(switches);

    // Shortcut.
    auto* shortcut = new OmbryGlassCard(16, this);
    auto* shortcutRow = new QHBoxLayout;
    shortcutRow->setSpacing(14);
    shortcutRow->addWidget(
        new SettingsSymbolIcon(QStringLiteral("keyboard"), 19, SettingsInk::bronze, shortcut));
    auto* shortcutTexts = new QVBoxLayout;
    shortcutTexts->setSpacing(3);
    shortcutTexts->addWidget(
        settingsLabel(language.localized(QStringLiteral("Quick focus shortcut")),
                      ombryFont(12.5, QFont::DemiBold), SettingsInk::primary, true, shortcut));
    shortcutTexts->addWidget(
        settingsLabel(language.localized(QStringLiteral("Toggle OMBRY from anywhere.")),
                      ombryFont(11), SettingsInk::subInk, true, shortcut));
    shortcutRow->addLayout(shortcutTexts, 1);
    // The chip has no text yet because it depends on whether the shortcut is available, which
    // sync() asks the controller.
    keyChip_ = settingsChip(QString(), ombryFont(12, QFont::Medium, OmbryFontDesign::monospaced),
                            SettingsInk::bronze, 8, 9, 12, shortcut);
    keyChip_->setObjectName(QStringLiteral("keyChip"));
    shortcutRow->addWidget(keyChip_);
    shortcut->contentLayout()->addLayout(shortcutRow);
    column->addWidget(shortcut);

    // Applying.
    auto* applying = new QVBoxLayout;
    applying->setSpacing(8);
    applying->addWidget(settingsSymbolLabel(
        QStringLiteral("info.circle"),
        language.localized(QStringLiteral("Stationary mode attempts to put glass behind the active "
                                          "window. macOS can prevent this ordering.")),
        ombryFont(11), SettingsInk::subInk, 3, this));
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(10);
    apply_ = new QPushButton(language.localized(QStringLiteral("Apply Settings")), this);
    apply_->setObjectName(QStringLiteral("applySettings"));
    settingsStyleButton(apply_, true);
    // No sync() is needed here: a new backdrop status arrives through the subscription below.
    connect(apply_, &QPushButton::clicked, this, [this] { app_.applySettings(); });
    applyRow->addWidget(apply_);
    status_ = settingsLabel(QString(), ombryFont(10.5), SettingsInk::subInk, true, this);
    status_->setObjectName(QStringLiteral("generalStatus"));
    ombryAlignToInterface(status_, Qt::AlignVCenter);
    // The stretch gives the status all the width the button leaves, and a longer message wraps
    // within it.
    applyRow->addWidget(status_, 1, Qt::AlignVCenter);
    applying->addLayout(applyRow);
    column->addLayout(applying);

    // These are the five controller properties that sync() reads. If sync() comes to show another
    // one, add it here too, or the widget will go stale until something else changes.
    ombryOnPropertyChange(
        &app_, this,
        {OmbryControllerProperty::isEnabled, OmbryControllerProperty::launchAtLogin,
         OmbryControllerProperty::loginError, OmbryControllerProperty::hotkeyAvailable,
         OmbryControllerProperty::backdropStatus},
        [this] { sync(); });
    // The login error, chip and status were created empty, so this first pass gives them their
    // content before any change is reported.
    sync();
}

// Copies the controller's state into the widgets and writes nothing back. setValue() does not emit
// toggled(), so a refresh cannot loop through the switch handlers, and running it repeatedly is
// harmless.
void SettingsGeneralSection::sync() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    overlay_->setValue(app_.isEnabled());
    login_->setValue(app_.launchAtLogin());
    const std::optional<QString>& error = app_.loginError();
    loginError_->setVisible(error.has_value());
    // Without an error the text is cleared as well, so the hidden label does not keep an old
    // message.
    loginError_->setText(error.value_or(QString()));
    keyChip_->setText(language.localized(app_.hotkeyAvailable()
                                             ? QStringLiteral("⌃  ⌥  ⌘  F")
                                             : QStringLiteral("Shortcut unavailable")));
    // The status is turned into a key first and then looked up, like the other texts here.
    status_->setText(language.localized(message(app_.backdropStatus())));
}
