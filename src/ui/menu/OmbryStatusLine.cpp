#include "ui/menu/OmbryStatusLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTheme.h"

#include <QLabel>

OmbryStatusLine::OmbryStatusLine(QWidget* parent)
    : OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), parent) {
    setFixedHeight(29);
    setMaximumLines(2);
    textLabel()->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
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
    const OmbryBackdropStatus status = app ? app->backdropStatus() : OmbryBackdropStatus::paused;
    setSymbol(symbolFor(status));
    setText(OmbryLanguagePreferences::shared().localized(message(status)));
}
