/*
 * Explains, in a small card, why compatibility mode needs the accessibility permission. isNeeded()
 * only answers whether the card applies and leaves showing or hiding it to the caller; refresh()
 * fills in the texts and colours.
 */
#include "ui/menu/OmbryPermissionCallout.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTheme.h"

#include <QLabel>
#include <QVBoxLayout>

OmbryPermissionCallout::OmbryPermissionCallout(QWidget* parent)
    : QWidget(parent), title_(new OmbrySymbolLabel(QStringLiteral("hand.raised"),
                                                   ombryFont(12, QFont::DemiBold), this)),
      text_(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(7);
    column->addWidget(title_);
    column->addWidget(text_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    text_->setFont(ombryFont(11));
    text_->setWordWrap(true);
    // Keeps a translation from being interpreted as rich text.
    text_->setTextFormat(Qt::PlainText);
    ombryLiquidSurface(this, 12);
    // The labels have no text until this runs, and it needs both of them created.
    refresh();
}

bool OmbryPermissionCallout::isNeeded(bool compatibilityMode, bool hasAccessibility) {
    // Compatibility mode without the permission is the one case that gives true; with the mode
    // off, a lacking permission doesn't matter.
    return compatibilityMode && !hasAccessibility;
}

void OmbryPermissionCallout::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    title_->setText(language.localized(QStringLiteral("Accessibility permission required")));
    title_->setColor(OmbryTheme::ink().resolved(this));
    text_->setText(language.localized(
        QStringLiteral("Compatibility mode needs window positions. The standard stationary layer "
                       "does not require Accessibility access.")));
    // Changes a copy and sets it back, so the label's other colour roles stay as they were.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, style.secondary);
    text_->setPalette(palette);
}
