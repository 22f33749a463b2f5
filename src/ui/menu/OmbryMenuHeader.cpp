#include "ui/menu/OmbryMenuHeader.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMark.h"
#include "ui/menu/OmbrySwitch.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("ULVENOR OMBRY");
constexpr qreal kTitleSize = 14.5;

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

OmbryMenuHeader::OmbryMenuHeader(QWidget* parent)
    : QWidget(parent), m_mark(new OmbryMark(38, this)), m_title(new QLabel(this)),
      m_tagline(new QLabel(this)), m_switch(new OmbrySwitch(this)) {
    setFixedHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(12);
    row->addWidget(m_mark, 0, Qt::AlignVCenter);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->setContentsMargins(0, 0, 0, 0);
    m_title->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_title);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tagline->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_tagline);
    m_tagline->setFont(ombryFont(11, QFont::Medium));
    m_tagline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addStretch(1);
    titles->addWidget(m_title);
    titles->addWidget(m_tagline);
    titles->addStretch(1);
    row->addLayout(titles, 1);
    row->addSpacing(7);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);

    connect(m_switch, &QAbstractButton::toggled, this, [](bool on) {
        OmbryController& app = OmbryController::shared();
        if (app.isEnabled() != on) {
            app.setIsEnabled(on);
        }
    });
    refresh();
}

void OmbryMenuHeader::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const bool light = ombryIsLight(this);
    const OmbryStylePalette& style = ombryStyle(light);
    m_tagline->setText(language.localized(QStringLiteral("Less noise. More focus.")));
    setTextColor(m_title, style.primary);
    setTextColor(m_tagline, style.secondary);
    m_mark->setShadow(light ? 0.11 : 0, 5, 2);
    m_switch->setTint(light ? OmbryLightStyle::palette().accent
                            : OmbryTheme::accentDark().resolved(this));
    m_switch->setOffColors(light ? QColor::fromRgbF(0.79f, 0.83f, 0.88f)
                                 : QColor::fromRgbF(0.3f, 0.35f, 0.42f),
                           QColor(Qt::white));
    m_switch->setAccessibleName(language.localized(QStringLiteral("Focus overlay")));
    m_switch->setToolTip(language.localized(QStringLiteral("Focus overlay")));
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(app->isEnabled());
    }
    fitTitle();
}

void OmbryMenuHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTitle();
}

// One line: shrink to at most 0.88 of the size before truncating.
void OmbryMenuHeader::fitTitle() {
    const QString title = OmbryLanguagePreferences::shared().localized(kTitle);
    const qreal available = m_title->width() > 0 ? m_title->width() : 1e6;
    QFont font;
    for (const qreal scale : {1.0, 0.96, 0.92, 0.88}) {
        font =
            ombryFont(kTitleSize * scale, QFont::DemiBold, OmbryFontDesign::rounded, 0.85 * scale);
        if (QFontMetricsF(font).horizontalAdvance(title) <= available) {
            break;
        }
    }
    m_title->setFont(font);
    m_title->setText(QFontMetricsF(font).elidedText(title, Qt::ElideRight, available));
}
