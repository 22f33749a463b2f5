/*
 * Draws one tint as a round button and describes it in its tooltip and accessible texts. The
 * current_ flag drives both sides: setCurrent stores it, renews the texts and asks for a repaint,
 * and paintEvent picks the ring from it and, through checkmarkColor, whether a check mark appears.
 * The focus handlers keep a second flag, so that the dotted focus ring shows only when focus came
 * from the keyboard. Painting reads the state and the colour scheme afresh each time and changes
 * neither.
 */
#include "ui/settings/TintSwatchButton.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryQColor.h"
#include "ui/theme/OmbryTheme.h"
#include "values/OmbryColor.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace {

constexpr qreal kCurrentRingWidth = 2.6;
constexpr qreal kOtherRingWidth = 0.8;
constexpr qreal kOtherRingOpacity = 0.17;
// On a dark card the near-black tints would all but vanish behind a faint
// ring: there every swatch gets a clear light rim.
constexpr qreal kDarkRimWidth = 1.2;
constexpr qreal kDarkRimOpacity = 0.5;
/// The check mark fills a box of this many points, centred on the swatch.
constexpr qreal kCheckmarkBox = 10;

} // namespace

TintSwatchButton::TintSwatchButton(TintPreset preset, int diameter, QWidget* parent)
    : QAbstractButton(parent), preset_(std::move(preset)), diameter_(diameter) {
    // Reads the member, since the preset parameter was already moved from in the initialiser list.
    setObjectName(QStringLiteral("swatch") + preset_.hex);
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab but not by a click, so clicking a swatch does not take the focus from
    // another control.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(diameter);
    retranslate();
}

void TintSwatchButton::setCurrent(bool current) {
    // Changes this swatch only; a caller that moves the selection must also clear the swatch that
    // was current before.
    if (current == current_) {
        return;
    }
    current_ = current;
    // The accessible description says whether the swatch is selected, so it has to follow the
    // flag.
    retranslate();
    update();
}

std::optional<QColor> TintSwatchButton::checkmarkColor() const {
    if (!current_) {
        return std::nullopt;
    }
    return OmbryColor::isDark(preset_.hex) ? QColor(Qt::white) : QColor(Qt::black);
}

void TintSwatchButton::retranslate() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QString name = language.localized(preset_.name);
    setToolTip(language.formatted(QStringLiteral("%@ · %@"), QStringList{name, preset_.hex}));
    setAccessibleName(language.formatted(QStringLiteral("%@ tint"), name));
    setAccessibleDescription(
        language.localized(current_ ? QStringLiteral("Selected") : QStringLiteral("Not selected")));
}

QSize TintSwatchButton::sizeHint() const {
    return {diameter_, diameter_};
}

void TintSwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal d = diameter_;
    // Centres the circle in whatever size the layout gave: 60 wide with a diameter of 34 leaves 13
    // on each side.
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);

    painter.setPen(Qt::NoPen);
    painter.setBrush(OmbryColor::qColor(preset_.hex));
    painter.drawEllipse(circle);

    // The ring lies inside the circle's edge.
    const bool light = ombryIsLight(this);
    qreal ringWidth = kCurrentRingWidth;
    QColor ring;
    if (current_) {
        ring = OmbryTheme::accentDark().resolved(this);
    } else if (light) {
        ring = QColor(Qt::black);
        ring.setAlphaF(kOtherRingOpacity);
        ringWidth = kOtherRingWidth;
    } else {
        ring = QColor(Qt::white);
        ring.setAlphaF(kDarkRimOpacity);
        ringWidth = kDarkRimWidth;
    }
    // A pen is centred on its path, so the path moves in by half the width: the 2.6 ring is inset
    // by 1.3 and its outer edge meets the circle's edge.
    const qreal inset = ringWidth / 2.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, ringWidth));
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));

    if (const std::optional<QColor> check = checkmarkColor()) {
        const QRectF box(circle.center().x() - kCheckmarkBox / 2.0,
                         circle.center().y() - kCheckmarkBox / 2.0, kCheckmarkBox, kCheckmarkBox);
        QPainterPath mark;
        // With a box of 10 the stroke runs from (0.8, 5.4) down to (3.8, 8.4) and up to (9.2,
        // 1.6), measured from the box's top left.
        mark.moveTo(box.left() + 0.08 * kCheckmarkBox, box.top() + 0.54 * kCheckmarkBox);
        mark.lineTo(box.left() + 0.38 * kCheckmarkBox, box.top() + 0.84 * kCheckmarkBox);
        mark.lineTo(box.left() + 0.92 * kCheckmarkBox, box.top() + 0.16 * kCheckmarkBox);
        painter.setPen(QPen(*check, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(mark);
    }

    if (hasFocus() && focusVisible_) {
        QColor focus = OmbryTheme::accentDark().resolved(this);
        focus.setAlphaF(0.5f);
        painter.setPen(QPen(focus, 1.2, Qt::DotLine));
        // At an inset of 3.5 the 1.2 wide line begins 2.9 inside the edge, so it clears the 2.6
        // ring of the current swatch.
        painter.drawEllipse(circle.adjusted(3.5, 3.5, -3.5, -3.5));
    }
}

void TintSwatchButton::focusInEvent(QFocusEvent* event) {
    // A focus ring only for keyboard navigation, not for the focus a window
    // hands its first control when it opens.
    focusVisible_ = event->reason() == Qt::TabFocusReason ||
                    event->reason() == Qt::BacktabFocusReason ||
                    event->reason() == Qt::ShortcutFocusReason;
    // The base handler requests the repaint that shows the new flag.
    QAbstractButton::focusInEvent(event);
}

void TintSwatchButton::focusOutEvent(QFocusEvent* event) {
    focusVisible_ = false;
    QAbstractButton::focusOutEvent(event);
}
