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
const QString kCurrentApp = QStringLiteral("Current app");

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
    m_turn = turn;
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
        const QRectF r(rtl ? width() - x - w : x, mid - h / 2, w, h);
        x += w + 9;
        return r;
    };

    const qreal chevronSize = 11;
    const QRectF chevronRect = place(chevronSize, chevronSize);
    const QPixmap chevron =
        ombrySymbolPixmap(QStringLiteral("chevron.right"), chevronSize, ink, this);
    painter.save();
    painter.translate(chevronRect.center());
    // A quarter turn clockwise when open; right-to-left the chevron points
    // the other way and turns the other way.
    painter.rotate((rtl ? -90.0 : 90.0) * m_turn);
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
    const qreal room = std::max<qreal>(0, width() - (x - 9) - 10);
    const qreal summaryWidth = std::min(room, summaryMetrics.horizontalAdvance(summary) + 1);
    const QRectF summaryRect(rtl ? 0 : width() - summaryWidth, 0, summaryWidth, height());
    painter.setFont(summaryFont);
    painter.setPen(subInk);
    painter.drawText(summaryRect, Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight),
                     summaryMetrics.elidedText(summary, Qt::ElideRight, summaryRect.width()));
}

OmbryMenuMoreOptions::OmbryMenuMoreOptions(QWidget* parent)
    : QWidget(parent), m_toggle(new OmbryMoreOptionsToggle(this)), m_details(new QWidget(this)),
      m_firstRule(makeRule(m_details)), m_secondRule(makeRule(m_details)),
      m_session(new OmbryMenuSessionControl(m_details)), m_exclude(new QPushButton(m_details)),
      m_updateCheck(new OmbryUpdateCheckButton(nullptr, true, m_details)),
      m_shortcut(new QLabel(m_details)), m_animation(new QVariantAnimation(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 9, 15, 9);
    column->setSpacing(0);
    column->addWidget(m_toggle);
    column->addWidget(m_details);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(0);
    details->addSpacing(11);
    details->addWidget(m_firstRule);
    details->addSpacing(11);
    details->addWidget(m_session);
    details->addSpacing(10);
    details->addWidget(m_secondRule);
    details->addSpacing(10);
    details->addWidget(m_exclude, 0, Qt::AlignLeading);
    details->addSpacing(10);
    details->addWidget(m_updateCheck, 0, Qt::AlignLeading);
    details->addSpacing(10);
    details->addWidget(m_shortcut);
    m_shortcut->setFont(ombryFont(10, QFont::Normal, OmbryFontDesign::monospaced));
    m_shortcut->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_shortcut);
    m_updateCheck->setFont(ombryFont(11));
    m_details->setVisible(false);
    m_details->setMaximumHeight(0);

    ombryLiquidSurface(this, kRadius);

    m_animation->setDuration(animationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyProgress(value.toReal()); });
    connect(m_toggle, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
    connect(m_exclude, &QPushButton::clicked, this,
            [] { OmbryController::shared().ignoreCurrentApp(); });
    refresh();
}

void OmbryMenuMoreOptions::setExpanded(bool expanded, bool animated) {
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    refresh();
    m_animation->stop();
    const qreal target = expanded ? 1.0 : 0.0;
    if (animated) {
        m_animation->setStartValue(m_toggle->turn());
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        applyProgress(target);
    }
    emit expandedChanged(expanded);
}

void OmbryMenuMoreOptions::applyProgress(qreal progress) {
    m_toggle->setTurn(progress);
    if (progress <= 0 && !m_expanded) {
        m_details->setMaximumHeight(0);
        m_details->setVisible(false);
        return;
    }
    m_details->setVisible(true);
    const int full = m_details->layout()->sizeHint().height();
    m_details->setMaximumHeight(progress >= 1 ? QWIDGETSIZE_MAX
                                              : static_cast<int>(std::lround(full * progress)));
}

void OmbryMenuMoreOptions::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    m_toggle->setAccessibleName(language.localized(QStringLiteral("More options")));
    m_toggle->setAccessibleDescription(
        language.localized(m_expanded ? QStringLiteral("Hide advanced controls")
                                      : QStringLiteral("Show advanced controls")));
    m_toggle->update();

    const QColor stroke = ombryStyle(ombryIsLight(this)).stroke;
    colourRule(m_firstRule, stroke);
    colourRule(m_secondRule, stroke);
    m_session->refresh();

    const OmbryController* app = OmbryController::sharedIfInstalled();
    const QString name = app ? app->currentAppName() : kCurrentApp;
    const bool ignored = app && app->currentAppIsIgnored();
    const QString text = language.formatted(
        ignored ? QStringLiteral("Include %@") : QStringLiteral("Ignore %@"), name);
    ombryStyleBorderlessButton(m_exclude, text, QStringLiteral("eye.slash"), 11,
                               OmbryTheme::ink().resolved(this));
    m_exclude->setEnabled(name != kCurrentApp);

    m_shortcut->setText(language.localized(QStringLiteral("⌃ ⌥ ⌘ F  ·  Toggle focus")));
    QPalette palette = m_shortcut->palette();
    palette.setColor(QPalette::WindowText, OmbryTheme::subInk().resolved(this));
    m_shortcut->setPalette(palette);
}

void OmbryMenuMoreOptions::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = 0.4;
    painter.setPen(QPen(ombryStyle(ombryIsLight(this)).stroke, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ombryContinuousRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                         kRadius - inset));
}
