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
    : QWidget(parent), m_title(new OmbrySymbolLabel(QStringLiteral("hand.raised"),
                                                    ombryFont(12, QFont::DemiBold), this)),
      m_text(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(7);
    column->addWidget(m_title);
    column->addWidget(m_text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_text->setFont(ombryFont(11));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    ombryLiquidSurface(this, 12);
    refresh();
}

bool OmbryPermissionCallout::isNeeded(bool compatibilityMode, bool hasAccessibility) {
    return compatibilityMode && !hasAccessibility;
}

void OmbryPermissionCallout::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    m_title->setText(language.localized(QStringLiteral("Accessibility permission required")));
    m_title->setColor(OmbryTheme::ink().resolved(this));
    m_text->setText(language.localized(
        QStringLiteral("Compatibility mode needs window positions. The standard stationary layer "
                       "does not require Accessibility access.")));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, style.secondary);
    m_text->setPalette(palette);
}
