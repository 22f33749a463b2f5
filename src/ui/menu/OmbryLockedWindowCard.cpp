/*
 * Builds the menu card for the locked focus window and fills it from the controller. The
 * constructor lays out the widgets once, and refresh() supplies their texts and colours, so it has
 * to run again after a language, appearance or controller change. The full window name stays in
 * lockedText_, while the label holds a copy cut to its width; a resize of the card cuts it again
 * from the full name.
 */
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
      title_(
          new OmbrySymbolLabel(QStringLiteral("lock.fill"), ombryFont(12, QFont::DemiBold), this)),
      refresh_(new QToolButton(this)), locked_(new QLabel(this)),
      menu_(new OmbryWindowSelectionMenu(this)), note_(new QLabel(this)) {
    QVBoxLayout* column = contentLayout();
    column->setSpacing(9);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(refresh_);
    column->addLayout(titleRow);
    column->addWidget(locked_);
    column->addWidget(menu_);
    column->addWidget(note_);

    locked_->setFont(ombryFont(11));
    locked_->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(locked_);
    // Ignored drops the text's own width from the layout, so a long window name is elided instead
    // of widening the card.
    locked_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note_->setFont(ombryFont(10));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(note_, Qt::AlignTop);
    note_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    // A click only asks the controller to reload its windows; lockedText_ changes when refresh()
    // next runs.
    connect(refresh_, &QToolButton::clicked, this,
            [] { OmbryController::shared().reloadFocusWindows(); });
    refresh();
}

void OmbryLockedWindowCard::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QColor subInk = OmbryTheme::subInk().resolved(this);
    const QColor ink = OmbryTheme::ink().resolved(this);
    title_->setText(language.localized(QStringLiteral("Locked focus")));
    title_->setColor(ink);
    ombryStyleIconButton(refresh_, QStringLiteral("arrow.clockwise"),
                         language.localized(QStringLiteral("Refresh the available windows")), ink,
                         13, 22);

    // There may be no controller installed; the card then shows the no-selection text and hides
    // the note.
    const OmbryController* app = OmbryController::sharedIfInstalled();
    if (app && app->pinnedWindow()) {
        lockedText_ = app->pinnedWindow()->displayName();
    } else {
        lockedText_ = language.localized(QStringLiteral("No focused window selected"));
    }
    setTextColor(locked_, subInk);
    // Has to follow the assignment of lockedText_, since it fills the label from that field.
    elideLockedLine();
    menu_->refresh();

    const bool missing = app && !app->hasAccessibility();
    note_->setText(language.localized(
        QStringLiteral("Enable Accessibility in macOS to reliably raise a specific window. Other "
                       "windows cannot always be locked by macOS.")));
    setTextColor(note_, subInk);
    note_->setVisible(missing);
}

void OmbryLockedWindowCard::resizeEvent(QResizeEvent* event) {
    OmbryGlassCard::resizeEvent(event);
    elideLockedLine();
}

void OmbryLockedWindowCard::elideLockedLine() {
    // A label with no width yet counts as 1e6 wide, so the name is kept whole rather than elided
    // to nothing.
    const qreal width = locked_->width() > 0 ? locked_->width() : 1e6;
    locked_->setText(QFontMetricsF(locked_->font()).elidedText(lockedText_, Qt::ElideRight, width));
    // The tooltip carries the full name even where the label shows it cut.
    locked_->setToolTip(lockedText_);
}
