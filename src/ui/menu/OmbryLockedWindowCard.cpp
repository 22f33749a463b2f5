#include "ui/menu/OmbryLockedWindowCard.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMenuButtons.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/menu/OmbryWindowSelectionMenu.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

OmbryLockedWindowCard::OmbryLockedWindowCard(QWidget* parent)
    : OmbryGlassCard(15, parent),
      m_title(
          new OmbrySymbolLabel(QStringLiteral("lock.fill"), ombryFont(12, QFont::DemiBold), this)),
      m_refresh(new QToolButton(this)), m_locked(new QLabel(this)),
      m_menu(new OmbryWindowSelectionMenu(this)), m_note(new QLabel(this)) {
    QVBoxLayout* column = contentLayout();
    column->setSpacing(9);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_refresh);
    column->addLayout(titleRow);
    column->addWidget(m_locked);
    column->addWidget(m_menu);
    column->addWidget(m_note);

    m_locked->setFont(ombryFont(11));
    m_locked->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_locked);
    m_locked->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_note->setFont(ombryFont(10));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_note, Qt::AlignTop);
    m_note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    connect(m_refresh, &QToolButton::clicked, this,
            [] { OmbryController::shared().reloadFocusWindows(); });
    refresh();
}

void OmbryLockedWindowCard::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QColor subInk = OmbryTheme::subInk().resolved(this);
    const QColor ink = OmbryTheme::ink().resolved(this);
    m_title->setText(language.localized(QStringLiteral("Locked focus")));
    m_title->setColor(ink);
    ombryStyleIconButton(m_refresh, QStringLiteral("arrow.clockwise"),
                         language.localized(QStringLiteral("Refresh the available windows")), ink,
                         13, 22);

    const OmbryController* app = OmbryController::sharedIfInstalled();
    if (app && app->pinnedWindow()) {
        m_lockedText = app->pinnedWindow()->displayName();
    } else {
        m_lockedText = language.localized(QStringLiteral("No focused window selected"));
    }
    setTextColor(m_locked, subInk);
    elideLockedLine();
    m_menu->refresh();

    const bool missing = app && !app->hasAccessibility();
    m_note->setText(language.localized(
        QStringLiteral("Enable Accessibility in macOS to reliably raise a specific window. Other "
                       "windows cannot always be locked by macOS.")));
    setTextColor(m_note, subInk);
    m_note->setVisible(missing);
}

void OmbryLockedWindowCard::resizeEvent(QResizeEvent* event) {
    OmbryGlassCard::resizeEvent(event);
    elideLockedLine();
}

void OmbryLockedWindowCard::elideLockedLine() {
    const qreal width = m_locked->width() > 0 ? m_locked->width() : 1e6;
    m_locked->setText(
        QFontMetricsF(m_locked->font()).elidedText(m_lockedText, Qt::ElideRight, width));
    m_locked->setToolTip(m_lockedText);
}
