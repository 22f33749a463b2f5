/*
 * Draws a button that opens a menu of windows and hands the picked one to the controller.
 * refresh() reads the texts, the window list and the pinned window, calls rebuild() if they differ
 * from what the entries were made from, then restyles the popup. paintEvent() paints the whole
 * button itself from title_, the enabled state and whether the menu is open. Nothing here listens
 * to the controller or the language, so the button is only as current as the last refresh() call.
 */
#include "ui/menu/OmbryWindowSelectionMenu.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTheme.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace {

constexpr qreal kSymbol = 13;
constexpr int kHeight = 28;

} // namespace

OmbryWindowSelectionMenu::OmbryWindowSelectionMenu(QWidget* parent)
    : QToolButton(parent), menu_(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setMenu(menu_);
    setFont(ombryFont(11, QFont::Medium));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    refresh();
}

// The extra width is 2 * 13 + 40 = 66, while paintEvent() takes 58 away from the text (30 before
// it, 28 after it). A title 120 wide thus asks for 186 and gets 128, so it is not elided at its
// hinted width.
QSize OmbryWindowSelectionMenu::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(metrics.horizontalAdvance(title_) + 2 * kSymbol + 40), kHeight};
}

void OmbryWindowSelectionMenu::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    title_ = language.localized(QStringLiteral("Choose Focus Window"));
    setText(title_);
    setToolTip(language.localized(QStringLiteral("Only this menu can switch the focused window")));
    setAccessibleName(title_);
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without an installed controller the list is empty and nothing is pinned, which leads to the
    // placeholder entry and a disabled button.
    const QList<OmbryWindowChoice> windows =
        app ? app->availableFocusWindows() : QList<OmbryWindowChoice>();
    std::optional<qint64> pinned;
    if (app && app->pinnedWindow()) {
        pinned = app->pinnedWindow()->id;
    }
    // Unchanged data keeps the existing actions, so a refresh does not replace entries needlessly.
    // built_ forces the first build, because an empty list with no pin equals the initial fields.
    // The language counts too, since the placeholder entry is translated.
    if (!built_ || windows != windows_ || pinned != pinned_ ||
        language_ != language.effectiveCode()) {
        rebuild(windows, pinned);
    }
    setEnabled(!windows.isEmpty());
    ombryStylePopupMenu(menu_, ombryIsLight(this));
    update();
}

void OmbryWindowSelectionMenu::rebuild(const QList<OmbryWindowChoice>& windows,
                                       std::optional<qint64> pinned) {
    // The snapshot is stored before the early return below, so an empty list is remembered and not
    // rebuilt on the next refresh.
    windows_ = windows;
    pinned_ = pinned;
    language_ = OmbryLanguagePreferences::shared().effectiveCode();
    built_ = true;
    // clear() deletes the actions the menu owns, and their connections go with them.
    menu_->clear();
    if (windows.isEmpty()) {
        QAction* none = menu_->addAction(
            OmbryLanguagePreferences::shared().localized(QStringLiteral("No windows available")));
        none->setEnabled(false);
        return;
    }
    for (const OmbryWindowChoice& choice : windows) {
        QAction* action = menu_->addAction(choice.displayName());
        action->setCheckable(true);
        // If the pinned id is not among the windows, no entry is checked.
        action->setChecked(pinned && *pinned == choice.id);
        action->setData(choice.id);
        // The choice is captured by value because the list may be replaced before the click. The
        // controller is looked up at click time, so one that has gone by then is simply skipped.
        connect(action, &QAction::triggered, this, [choice] {
            if (OmbryController* app = OmbryController::sharedIfInstalled()) {
                app->selectFocusWindow(choice);
            }
        });
    }
}

void OmbryWindowSelectionMenu::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = ombryIsLight(this);
    const OmbryStylePalette& style = ombryStyle(light);
    const QColor ink = OmbryTheme::ink().resolved(this);
    // The half-pixel inset keeps the thin outline inside the widget instead of being cut at its
    // edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = ombryContinuousRect(frame, 8);
    QColor fill = light ? QColor::fromRgbF(1, 1, 1, 0.7f) : QColor::fromRgbF(1, 1, 1, 0.07f);
    // Pressed or open wins over hover, and a disabled button shows no hover fill.
    if (isDown() || menu_->isVisible()) {
        fill = style.selected;
    } else if (underMouse() && isEnabled()) {
        fill = light ? QColor::fromRgbF(1, 1, 1, 0.95f) : QColor::fromRgbF(1, 1, 1, 0.12f);
    }
    painter.fillPath(shape, fill);
    painter.setPen(QPen(style.stroke, 0.8));
    painter.drawPath(shape);
    // The opacity is set after the plate is painted, so only the symbols and the text fade.
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal pad = 10;
    const qreal y = (height() - kSymbol) / 2;
    const QPixmap window =
        ombrySymbolPixmap(QStringLiteral("macwindow.on.rectangle"), kSymbol, ink, this);
    const QPixmap chevron =
        ombrySymbolPixmap(QStringLiteral("chevron.up.chevron.down"), 11, style.secondary, this);
    // The two symbols swap sides in right-to-left layouts. At width 200 the window symbol starts
    // at 10 and the chevron at 179, or at 177 and 10 when mirrored.
    const QRectF leading(rtl ? width() - pad - kSymbol : pad, y, kSymbol, kSymbol);
    const QRectF trailing(rtl ? pad : width() - pad - 11, (height() - 11) / 2.0, 11, 11);
    painter.drawPixmap(leading, window, QRectF(window.rect()));
    painter.drawPixmap(trailing, chevron, QRectF(chevron.rect()));
    const qreal textStart = pad + kSymbol + 7;
    // At width 200 the text gets 200 - 30 - 10 - 18 = 142: from 30 to 172, or from 28 to 170 when
    // mirrored. Both leave 7 before the symbol on the right.
    const QRectF textRect(rtl ? pad + 18 : textStart, 0, width() - textStart - pad - 18, height());
    painter.setFont(font());
    painter.setPen(ink);
    const QString shown =
        QFontMetricsF(font()).elidedText(title_, Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), shown);
}
