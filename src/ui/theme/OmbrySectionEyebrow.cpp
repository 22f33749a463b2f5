/*
 * Shows a translated key in capitals, with the font set once at construction and the text and
 * colour set by refresh().
 */
#include "ui/theme/OmbrySectionEyebrow.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTheme.h"

OmbrySectionEyebrow::OmbrySectionEyebrow(const QString& key, QWidget* parent)
    : QLabel(parent), key_(key) {
    // The size and tracking are requests: Arabic raises 10 points to 11 and drops the 1.6 spacing.
    setFont(ombryFont(10, QFont::DemiBold, OmbryFontDesign::rounded, 1.6));
    refresh();
}

void OmbrySectionEyebrow::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // Upper case follows the rules of the interface language, not the system's.
    setText(language.locale().toUpper(language.localized(key_)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, OmbryTheme::subInk().resolved(this));
    setPalette(palette);
}
