/*
 * Shows the controller's backdrop status as a symbol and a localised message. Only the constructor
 * calls refresh() here, so the owner has to call it after a change of status, language or
 * appearance.
 */
#include "ui/menu/OmbryStatusLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

// The fixed height is rounded down before the comparison: a line height of 13.4 gives 26, raised
// to 29, and one of 16.3 gives 32.
OmbryStatusLine::OmbryStatusLine(QWidget* parent)
    : OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), parent) {
    // Two lines of the font that draws the interface language; at least 29
    // points so the panel keeps its rhythm in every language.
    setFixedHeight(std::max(29, static_cast<int>(std::floor(2 * ombryLineHeight(font())))));
    setMaximumLines(2);
    ombryAlignToInterface(textLabel());
    refresh();
}

QString OmbryStatusLine::symbolFor(OmbryBackdropStatus status) {
    return status == OmbryBackdropStatus::active || status == OmbryBackdropStatus::compatibility
               ? QStringLiteral("checkmark.circle")
               : QStringLiteral("info.circle");
}

void OmbryStatusLine::refresh() {
    setColor(OmbryTheme::subInk().resolved(this));
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without an installed controller the line reads as paused, which brings the info symbol.
    const OmbryBackdropStatus status = app ? app->backdropStatus() : OmbryBackdropStatus::paused;
    setSymbol(symbolFor(status));
    setText(OmbryLanguagePreferences::shared().localized(message(status)));
}
