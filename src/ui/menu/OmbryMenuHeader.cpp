/*
 * Shows the mark, title, tagline and on/off switch in one fixed-height row and ties the switch to
 * the controller. A toggle writes to the controller, while refresh() copies the controller's state
 * back with signals blocked. refresh() also sets the translated texts and the colours, so it has
 * to run again when the language or appearance changes. The title is fitted at the end of
 * refresh() and on a resize, since both its text and its room can change.
 */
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

// QLabel draws its text in the WindowText role; the other roles of the palette are kept.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

OmbryMenuHeader::OmbryMenuHeader(QWidget* parent)
    : QWidget(parent), mark_(new OmbryMark(38, this)), title_(new QLabel(this)),
      tagline_(new QLabel(this)), switch_(new OmbrySwitch(this)) {
    setFixedHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(12);
    row->addWidget(mark_, 0, Qt::AlignVCenter);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->setContentsMargins(0, 0, 0, 0);
    title_->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(title_);
    // Ignored lets the title become narrower than its text, which leaves the fitting to
    // fitTitle().
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tagline_->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(tagline_);
    tagline_->setFont(ombryFont(11, QFont::Medium));
    tagline_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addStretch(1);
    titles->addWidget(title_);
    titles->addWidget(tagline_);
    titles->addStretch(1);
    row->addLayout(titles, 1);
    row->addSpacing(7);
    row->addWidget(switch_, 0, Qt::AlignVCenter);

    connect(switch_, &QAbstractButton::toggled, this, [](bool on) {
        OmbryController& app = OmbryController::shared();
        // Skips the call when the controller already has the switch's state.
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
    tagline_->setText(language.localized(QStringLiteral("Less noise. More focus.")));
    setTextColor(title_, style.primary);
    setTextColor(tagline_, style.secondary);
    // In the dark appearance the opacity of 0 removes the shadow altogether.
    mark_->setShadow(light ? 0.11 : 0, 5, 2);
    switch_->setTint(light ? OmbryLightStyle::palette().accent
                           : OmbryTheme::accentDark().resolved(this));
    switch_->setOffColors(light ? QColor::fromRgbF(0.79f, 0.83f, 0.88f)
                                : QColor::fromRgbF(0.3f, 0.35f, 0.42f),
                          QColor(Qt::white));
    switch_->setAccessibleName(language.localized(QStringLiteral("Focus overlay")));
    switch_->setToolTip(language.localized(QStringLiteral("Focus overlay")));
    // Without a controller the switch keeps its position.
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        // setChecked() emits toggled on a change, which the constructor's lambda would take for
        // the user's choice.
        const QSignalBlocker block(switch_);
        switch_->setChecked(app->isEnabled());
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
    // A width of 0 counts as 1e6, so the title keeps its full size until there is a real width to
    // fit.
    const qreal available = title_->width() > 0 ? title_->width() : 1e6;
    QFont font;
    // The sizes tried are 14.5, 13.92, 13.34 and 12.76; the first that fits ends the loop, and if
    // none does, font is left at the smallest.
    for (const qreal scale : {1.0, 0.96, 0.92, 0.88}) {
        font =
            ombryFont(kTitleSize * scale, QFont::DemiBold, OmbryFontDesign::rounded, 0.85 * scale);
        if (QFontMetricsF(font).horizontalAdvance(title) <= available) {
            break;
        }
    }
    title_->setFont(font);
    // A title that fits stays whole; one too wide even at the smallest size is cut with an
    // ellipsis.
    title_->setText(QFontMetricsF(font).elidedText(title, Qt::ElideRight, available));
}
