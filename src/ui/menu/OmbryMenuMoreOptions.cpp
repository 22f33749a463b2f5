/*
 * Draws the collapsible section of the menu panel and animates it. A click on the toggle row calls
 * setExpanded(), which flips expanded_, refreshes the texts and runs one animation from the row's
 * present turn to 0 or 1. Each animation value goes through applyProgress(), which sets both the
 * chevron and the height limit of the details, so the two stay in step. refresh() reads language,
 * colours and controller state on demand; the section doesn't subscribe to their changes.
 */
#include "ui/menu/OmbryMenuMoreOptions.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMenuButtons.h"
#include "ui/menu/OmbryMenuSessionControl.h"
#include "ui/settings/OmbryUpdateCheckButton.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kRadius = 17;
// refresh() uses this name when no controller is installed and disables the exclude button
// whenever the name equals it, so rewording it here changes that test too.
const QString kCurrentApp = QStringLiteral("Current app");

// The background fill is what makes the line visible; colourRule() sets its colour through the
// Window role.
QFrame* makeRule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    return rule;
}

void colourRule(QFrame* rule, const QColor& color) {
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, color);
    rule->setPalette(palette);
}

} // namespace

OmbryMoreOptionsToggle::OmbryMoreOptionsToggle(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void OmbryMoreOptionsToggle::setTurn(qreal turn) {
    turn_ = turn;
    update();
}

QSize OmbryMoreOptionsToggle::sizeHint() const {
    return {300, 42};
}

QSize OmbryMoreOptionsToggle::minimumSizeHint() const {
    return {120, 42};
}

void OmbryMoreOptionsToggle::paintEvent(QPaintEvent* /*event*/) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ink = OmbryTheme::ink().resolved(this);
    const QColor bronze = OmbryTheme::bronze().resolved(this);
    const QColor subInk = OmbryTheme::subInk().resolved(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal mid = height() / 2.0;
    qreal x = 0;
    // Lays out from the leading edge: returns the rectangle of an item of
    // width w.
    auto place = [&](qreal w, qreal h) {
        // x counts from the leading edge in both directions and is mirrored here. In a row 300
        // wide the chevron covers 0 to 11 left-to-right and 289 to 300 right-to-left, and x moves
        // on to 20.
        const QRectF r(rtl ? width() - x - w : x, mid - h / 2, w, h);
        x += w + 9;
        return r;
    };

    const qreal chevronSize = 11;
    const QRectF chevronRect = place(chevronSize, chevronSize);
    const QPixmap chevron =
        ombrySymbolPixmap(QStringLiteral("chevron.right"), chevronSize, ink, this);
    painter.save();
    // The calls act on the image in reverse order: it is mirrored, turned, then moved into place.
    // With the origin at the centre it turns about its own middle.
    painter.translate(chevronRect.center());
    // A quarter turn clockwise when open; right-to-left the chevron points
    // the other way and turns the other way.
    painter.rotate((rtl ? -90.0 : 90.0) * turn_);
    if (rtl) {
        painter.scale(-1, 1);
    }
    painter.drawPixmap(QRectF(-chevronSize / 2, -chevronSize / 2, chevronSize, chevronSize),
                       chevron, QRectF(chevron.rect()));
    painter.restore();

    const QPixmap sliders =
        ombrySymbolPixmap(QStringLiteral("slider.horizontal.3"), 14, bronze, this);
    painter.drawPixmap(place(14, 14), sliders, QRectF(sliders.rect()));

    const QFont titleFont = ombryFont(13, QFont::DemiBold);
    const QString title = language.localized(QStringLiteral("More options"));
    const QFontMetricsF titleMetrics(titleFont);
    // The cap holds back 50 for the summary and its gap: in a row 300 wide x is 43 here, so the
    // title gets at most 207. The added 1 is slack, so that rounding doesn't elide a title that
    // fits.
    const qreal titleWidth = std::min(titleMetrics.horizontalAdvance(title) + 1,
                                      std::max<qreal>(0, width() - x - 10 - 40));
    const QRectF titleRect = place(titleWidth, height());
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeading,
                     titleMetrics.elidedText(title, Qt::ElideRight, titleRect.width()));

    // The summary fills what is left after a flexible space of at least 10.
    const QFont summaryFont = ombryFont(10);
    const QFontMetricsF summaryMetrics(summaryFont);
    const QString summary = language.localized(QStringLiteral("Timer · Apps · Shortcuts"));
    // x already includes the gap after the title, so 9 is taken off to get the title's trailing
    // edge. With a title of 80 in a row of 300, x is 132 and the room is 300 - 123 - 10 = 167.
    const qreal room = std::max<qreal>(0, width() - (x - 9) - 10);
    const qreal summaryWidth = std::min(room, summaryMetrics.horizontalAdvance(summary) + 1);
    const QRectF summaryRect(rtl ? 0 : width() - summaryWidth, 0, summaryWidth, height());
    painter.setFont(summaryFont);
    painter.setPen(subInk);
    painter.drawText(summaryRect, Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight),
                     summaryMetrics.elidedText(summary, Qt::ElideRight, summaryRect.width()));
}

// Splits at the first separator. In "⌃ ⌥ ⌘ F  ·  Toggle focus" it is found at 7 and is 5 long, so
// the description starts at 12. Without a separator the whole line is description; with nothing
// before it, the separator is dropped too.
QString OmbryMenuMoreOptions::shortcutMarkup(const QString& line, const QString& keysFamily) {
    const QString separator = QStringLiteral("  ·  ");
    const qsizetype at = line.indexOf(separator);
    const QString keys = at < 0 ? QString() : line.left(at);
    const QString description = at < 0 ? line : line.mid(at + separator.size());
    QString markup = QStringLiteral("<p style=\"white-space: pre-wrap;\">");
    if (!keys.isEmpty()) {
        // One arg() call with all three strings fills the markers in a single pass, so a %2 inside
        // the keys isn't replaced again. Escaping keeps < and & from being read as markup.
        markup += QStringLiteral("<span style=\"font-family: '%1';\">%2</span>%3")
                      .arg(keysFamily.toHtmlEscaped(), keys.toHtmlEscaped(), separator);
    }
    return markup + description.toHtmlEscaped() + QStringLiteral("</p>");
}

// Members are initialised in the order the class declares them, so details_ has to stay declared
// before the widgets that take it as parent.
OmbryMenuMoreOptions::OmbryMenuMoreOptions(QWidget* parent)
    : QWidget(parent), toggle_(new OmbryMoreOptionsToggle(this)), details_(new QWidget(this)),
      firstRule_(makeRule(details_)), secondRule_(makeRule(details_)),
      session_(new OmbryMenuSessionControl(details_)), exclude_(new QPushButton(details_)),
      updateCheck_(new OmbryUpdateCheckButton(nullptr, true, details_)),
      shortcut_(new QLabel(details_)), animation_(new QVariantAnimation(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 9, 15, 9);
    column->setSpacing(0);
    column->addWidget(toggle_);
    column->addWidget(details_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(0);
    details->addSpacing(11);
    details->addWidget(firstRule_);
    details->addSpacing(11);
    details->addWidget(session_);
    details->addSpacing(10);
    details->addWidget(secondRule_);
    details->addSpacing(10);
    details->addWidget(exclude_, 0, Qt::AlignLeading);
    details->addSpacing(10);
    details->addWidget(updateCheck_, 0, Qt::AlignLeading);
    details->addSpacing(10);
    details->addWidget(shortcut_);
    shortcut_->setFont(ombryFont(10));
    shortcut_->setTextFormat(Qt::RichText);
    shortcut_->setWordWrap(true);
    ombryAlignToInterface(shortcut_);
    updateCheck_->setFont(ombryFont(11));
    // Has to match the initial expanded_ of false and turn of 0, since setExpanded(false) returns
    // early at first and wouldn't hide anything.
    details_->setVisible(false);
    details_->setMaximumHeight(0);

    ombryLiquidSurface(this, kRadius);

    animation_->setDuration(animationMilliseconds);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyProgress(value.toReal()); });
    connect(toggle_, &QAbstractButton::clicked, this, [this] { setExpanded(!expanded_); });
    connect(exclude_, &QPushButton::clicked, this,
            [] { OmbryController::shared().ignoreCurrentApp(); });
    refresh();
}

void OmbryMenuMoreOptions::setExpanded(bool expanded, bool animated) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    // expanded_ is set before this because refresh() picks the accessible description from it, and
    // applyProgress() decides from it whether to hide the details.
    refresh();
    animation_->stop();
    const qreal target = expanded ? 1.0 : 0.0;
    if (animated) {
        // Starting from the present turn lets a reversal continue without a jump: closed again at
        // 0.4, it runs from 0.4 to 0, still over the full duration.
        animation_->setStartValue(toggle_->turn());
        animation_->setEndValue(target);
        animation_->start();
    } else {
        applyProgress(target);
    }
    emit expandedChanged(expanded);
}

void OmbryMenuMoreOptions::applyProgress(qreal progress) {
    toggle_->setTurn(progress);
    // Opening also begins at 0, so progress alone can't tell the two directions apart. Hiding, on
    // top of the zero height, takes the controls out of the Tab order.
    if (progress <= 0 && !expanded_) {
        details_->setMaximumHeight(0);
        details_->setVisible(false);
        return;
    }
    details_->setVisible(true);
    // Measured at each step, since refreshed texts can change it. With 200 at 0.25 the limit is
    // 50; at 1 it is lifted, so later growth, such as a longer translation, isn't cut off.
    const int full = details_->layout()->sizeHint().height();
    details_->setMaximumHeight(progress >= 1 ? QWIDGETSIZE_MAX
                                             : static_cast<int>(std::lround(full * progress)));
}

void OmbryMenuMoreOptions::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // The row paints its caption itself, so assistive tools need the name set here.
    toggle_->setAccessibleName(language.localized(QStringLiteral("More options")));
    toggle_->setAccessibleDescription(
        language.localized(expanded_ ? QStringLiteral("Hide advanced controls")
                                     : QStringLiteral("Show advanced controls")));
    toggle_->update();

    const QColor stroke = ombryStyle(ombryIsLight(this)).stroke;
    colourRule(firstRule_, stroke);
    colourRule(secondRule_, stroke);
    session_->refresh();

    // For an application named Editor the text before translation is "Include Editor" when it is
    // ignored and "Ignore Editor" otherwise.
    const OmbryController* app = OmbryController::sharedIfInstalled();
    const QString name = app ? app->currentAppName() : kCurrentApp;
    const bool ignored = app && app->currentAppIsIgnored();
    const QString text = language.formatted(
        ignored ? QStringLiteral("Include %@") : QStringLiteral("Ignore %@"), name);
    ombryStyleBorderlessButton(exclude_, text, QStringLiteral("eye.slash"), 11,
                               OmbryTheme::ink().resolved(this));
    exclude_->setEnabled(name != kCurrentApp);

    shortcut_->setText(shortcutMarkup(
        ombryInterfaceText(language.localized(QStringLiteral("⌃ ⌥ ⌘ F  ·  Toggle focus"))),
        // The keys are Latin in every language: the fixed-width family
        // itself, not the script's font the interface puts first.
        ombryFontFor(QStringLiteral("en"), 10, QFont::Normal, OmbryFontDesign::monospaced, 0)
            .family()));
    QPalette palette = shortcut_->palette();
    palette.setColor(QPalette::WindowText, OmbryTheme::subInk().resolved(this));
    shortcut_->setPalette(palette);
}

void OmbryMenuMoreOptions::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the pen width, so the outer edge of the stroke falls on the widget's border and isn't
    // clipped. The radius shrinks by the same amount, to 16.6, to keep the curves parallel.
    const qreal inset = 0.4;
    painter.setPen(QPen(ombryStyle(ombryIsLight(this)).stroke, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ombryContinuousRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                         kRadius - inset));
}
