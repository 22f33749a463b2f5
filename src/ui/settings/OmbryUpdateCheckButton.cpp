/*
 * Wraps an update manager in a push button: a click asks for a check, and the manager's change
 * signal brings the text, tooltip and enabled state up to date through refresh(). restyle()
 * handles the colours and the icon. The two are linked by events, as enabling or disabling the
 * button in refresh() leads through changeEvent() to restyle(). The manager is not owned; the
 * QPointer is tested before use in case it has been deleted.
 */
#include "ui/settings/OmbryUpdateCheckButton.h"

#include "engine/OmbryUpdateManager.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/OmbryControlPalette.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbrySymbols.h"

#include <QEvent>

OmbryUpdateCheckButton::OmbryUpdateCheckButton(OmbryUpdateManager* manager, bool borderless,
                                               QWidget* parent)
    : QPushButton(parent), manager_(manager != nullptr ? manager : &OmbryUpdateManager::shared()) {
    setObjectName(QStringLiteral("updateCheckButton"));
    setFlat(borderless);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] {
        if (manager_) {
            manager_->checkForUpdates();
        }
    });
    connect(manager_, &OmbryUpdateManager::objectDidChange, this, &OmbryUpdateCheckButton::refresh);
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryUpdateCheckButton::refresh);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryUpdateCheckButton::restyle);
    refresh();
    restyle();
}

void OmbryUpdateCheckButton::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const bool valid = manager_ && manager_->configurationIsValid();
    setText(language.localized(QStringLiteral("Check for Updates…")));
    // A change here raises EnabledChange, and changeEvent() then redraws the icon in the colour
    // for the new state.
    setEnabled(manager_ && manager_->canCheckForUpdates());
    setToolTip(language.localized(valid ? QStringLiteral("Check for Updates…")
                                        : QStringLiteral("Update feed not configured.")));
}

void OmbryUpdateCheckButton::restyle() {
    // ombryStyleControl() sets the palette, which can bring a PaletteChange back here through
    // changeEvent(). Without this test the calls would nest.
    if (restyling_) {
        return;
    }
    restyling_ = true;
    ombryStyleControl(this, ombryIsLight(this));
    // Read after the restyling, so the icon matches the new text colour. When the button is
    // disabled, that is the faded one.
    const QColor color =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // The icon follows the font's pixel size but not below 11: a font of 9 gives 11, one of 14
    // gives 14.
    const qreal points = std::max<qreal>(11, QFontInfo(font()).pixelSize());
    setIcon(QIcon(
        ombrySymbolPixmap(QStringLiteral("arrow.triangle.2.circlepath"), points, color, this)));
    restyling_ = false;
}

void OmbryUpdateCheckButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange ||
        event->type() == QEvent::FontChange) {
        restyle();
    }
}
