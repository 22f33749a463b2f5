/*
 * Draws one preset as a clickable tile and keeps it in step with the shared controller. A click
 * only hands the preset to the controller; the change it reports comes back to refresh(), which
 * renews the accessible description and repaints. The tile stores no selected state: isActive()
 * asks the controller each time, so painting and accessibility follow the same answer. Language
 * changes arrive through retranslate(), while the light or dark look is set from outside with
 * setLight().
 */
#include "ui/menu/OmbryPresetTile.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr qreal kRadius = 12;
constexpr qreal kSymbolSize = 17;
constexpr qreal kSpacing = 8;
constexpr qreal kNameSize = 12;

} // namespace

OmbryPresetTile::OmbryPresetTile(OmbryPreset preset, bool light, QWidget* parent)
    : QAbstractButton(parent), preset_(preset), light_(light), app_(&OmbryController::shared()) {
    // Built from the raw value and not from the translated name, so it stays the same in every
    // language.
    setObjectName(QStringLiteral("presetTile") + rawValue(preset));
    setFixedHeight(tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the tile but a mouse click does not focus it.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (app_) {
            app_->applyPreset(preset_);
        }
    });
    ombryOnPropertyChange(
        app_, this, {OmbryControllerProperty::preset, OmbryControllerProperty::presetCustomized},
        [this] { refresh(); });
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryPresetTile::retranslate);
    retranslate();
    refresh();
}

void OmbryPresetTile::setLight(bool light) {
    if (light != light_) {
        light_ = light;
        update();
    }
}

bool OmbryPresetTile::isActive() const {
    // A customised preset makes its own tile inactive too, so no tile is active then. app_ is a
    // QPointer, so the answer is also false once the controller is gone.
    return app_ && app_->preset() == preset_ && !app_->presetCustomized();
}

QSize OmbryPresetTile::sizeHint() const {
    // Measured in the semibold weight of an active tile, so the hint does not change with the
    // selection. A name 90 wide gives 110; one 50 wide gives 70, which is raised to 88.
    const QFontMetrics metrics(ombryFont(kNameSize, QFont::DemiBold));
    return {std::max(88, metrics.horizontalAdvance(text()) + 20), tileHeight};
}

QSize OmbryPresetTile::minimumSizeHint() const {
    // Narrower than sizeHint() allows: a squeezed tile stays usable because paintEvent() elides
    // the name.
    return {60, tileHeight};
}

void OmbryPresetTile::refresh() {
    setAccessibleDescription(OmbryLanguagePreferences::shared().localized(
        isActive() ? QStringLiteral("Selected") : QStringLiteral("Not selected")));
    update();
}

void OmbryPresetTile::retranslate() {
    setText(OmbryLanguagePreferences::shared().localized(rawValue(preset_)));
    setAccessibleName(text());
    setAccessibleDescription(OmbryLanguagePreferences::shared().localized(
        isActive() ? QStringLiteral("Selected") : QStringLiteral("Not selected")));
    updateGeometry();
    update();
}

void OmbryPresetTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = isActive();
    const OmbryStylePalette& style = ombryStyle(light_);
    const QColor foreground = active ? style.accent : style.primary;
    const QRectF area = rect();

    // The glass is painted here rather than by a graphics effect, so tiles
    // also draw inside surfaces that are effects themselves. Without the
    // desktop's glass effect a tinted surface looks like a plain one.
    ombryPaintLiquidSurface(painter, area, light_, kRadius, layoutDirection());
    if (isDown()) {
        // The pressed veil lies over the glass but under the border, symbol and name, so those
        // keep their full colour.
        painter.fillPath(ombryContinuousRect(area, kRadius), QColor(0, 0, 0, light_ ? 14 : 30));
    }

    // Border, inside the edge.
    QColor border = style.stroke;
    qreal width = 0.6;
    if (active) {
        border = style.accent;
        border.setAlphaF(light_ ? 0.38f : 0.55f);
        width = 1.2;
    }
    // The keyboard ring replaces the border instead of adding a second line: an active tile goes
    // from 1.2 to 1.5 wide and from translucent to full accent.
    if (hasFocus() && focusVisible_) {
        border = style.accent;
        width = std::max(width, 1.5);
    }
    // A pen is centred on its path, so the path moves in by half the width to keep the whole
    // stroke inside the tile. The radius shrinks by the same amount to stay parallel to the edge:
    // width 1.2 gives inset 0.6 and radius 11.4.
    const qreal inset = width / 2.0;
    painter.setPen(QPen(border, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        ombryContinuousRect(area.adjusted(inset, inset, -inset, -inset), kRadius - inset));

    // Symbol over name, centred as one column.
    const QFont font = ombryFont(kNameSize, active ? QFont::DemiBold : QFont::Medium);
    const QFontMetricsF metrics(font);
    // With a name 15 high the column is 17 + 8 + 15 = 40, so in a tile of 68 the symbol starts at
    // 14 and the name runs from 39 to 54, leaving 14 below.
    const qreal columnHeight = kSymbolSize + kSpacing + metrics.height();
    const qreal top = area.center().y() - columnHeight / 2.0;
    const QRectF symbolRect(area.center().x() - kSymbolSize / 2.0, top, kSymbolSize, kSymbolSize);
    // The leading :: is needed, because the variable being declared already hides the function of
    // the same name.
    const QPixmap symbol = ombrySymbolPixmap(::symbol(preset_), kSymbolSize, foreground, this);
    if (!symbol.isNull()) {
        painter.drawPixmap(symbolRect, symbol, QRectF(symbol.rect()));
    }
    painter.setFont(font);
    painter.setPen(foreground);
    const QRectF nameRect(area.left() + 4, symbolRect.bottom() + kSpacing, area.width() - 8,
                          metrics.height());
    painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(text(), Qt::ElideRight, nameRect.width()));
}

void OmbryPresetTile::focusInEvent(QFocusEvent* event) {
    // A focus ring only for keyboard navigation, not for the focus a window
    // hands its first control when it opens.
    focusVisible_ = event->reason() == Qt::TabFocusReason ||
                    event->reason() == Qt::BacktabFocusReason ||
                    event->reason() == Qt::ShortcutFocusReason;
    // The flag is set before this call; the base class then requests the repaint that shows or
    // omits the ring.
    QAbstractButton::focusInEvent(event);
}

void OmbryPresetTile::focusOutEvent(QFocusEvent* event) {
    focusVisible_ = false;
    QAbstractButton::focusOutEvent(event);
}
