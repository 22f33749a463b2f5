/*
 * Gives buttons the looks of the menu panel through style sheets, fonts and symbol icons. Each
 * style function joins its inputs into a key and stops if the button already carries that key;
 * otherwise it applies the whole style. The key lives in a dynamic property of the button, so it
 * goes away with the button. Resolved colours are part of the key, so a repeated call gets past
 * the check when those colours have changed.
 */
#include "ui/menu/OmbryMenuButtons.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryRgb.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTheme.h"

#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Replaces the alpha rather than scaling it: a colour at 0.5 given 0.1 ends at 0.1.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

void setIcon(QAbstractButton* button, const QString& symbol, const QColor& color, qreal points) {
    // An empty symbol clears the icon that an earlier call may have left.
    if (symbol.isEmpty()) {
        button->setIcon(QIcon());
        return;
    }
    button->setIcon(ombrySymbolIcon(symbol, color, points));
    // QSize takes whole numbers, so 12.5 points becomes a side of 13.
    const int side = static_cast<int>(std::lround(points));
    button->setIconSize(QSize(side, side));
}

// Whether button already wears the style described by key; remembers key
// otherwise, so restyling with unchanged inputs costs nothing.
bool alreadyStyled(QAbstractButton* button, const QString& key) {
    // A button not styled before has no such property; that reads as an empty string, which
    // differs from the keys built here.
    if (button->property("ombryStyleKey").toString() == key) {
        return true;
    }
    // The key is stored before the styling happens, so a caller that gets false must go on and
    // apply the style.
    button->setProperty("ombryStyleKey", key);
    return false;
}

// Joins the parts with a control character so that neighbours can't run together: "ab", "c" and
// "a", "bc" give different keys.
QString keyOf(std::initializer_list<QString> parts) {
    return QStringList(parts).join(QChar(0x1f));
}

} // namespace

void ombryStyleProminentButton(QPushButton* button, const QString& text, const QString& symbol) {
    const bool light = ombryIsLight(button);
    const QColor fill = OmbryTheme::accentDark().resolved(button);
    // The light appearance gets a white label, the dark one a nearly black label.
    const QColor label = light ? QColor(Qt::white) : QColor::fromRgbF(0.08f, 0.1f, 0.13f);
    if (alreadyStyled(button, keyOf({QStringLiteral("prominent"), text, symbol, ombryCss(fill)}))) {
        return;
    }
    button->setText(text);
    button->setFont(ombryFont(11, QFont::Medium));
    button->setCursor(Qt::PointingHandCursor);
    setIcon(button, symbol, label, 11);
    button->setFixedHeight(24);
    // Hover and pressed colours are derived from the fill, by a factor of 1.15 each in the light
    // appearance and by 1.08 and 1.12 in the dark one. Disabling keeps the hues and lowers the
    // alpha to 0.45 for the fill and 0.7 for the label.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: "
                       "6px; padding: 0 10px; }"
                       "QPushButton:hover { background: %3; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { background: %5; color: %6; }")
            .arg(ombryCss(fill), ombryCss(label), ombryCss(fill.lighter(light ? 115 : 108)),
                 ombryCss(fill.darker(light ? 115 : 112)), ombryCss(withAlpha(fill, 0.45)),
                 ombryCss(withAlpha(label, 0.7))));
}

void ombryStyleBorderedButton(QPushButton* button, const QString& text) {
    const bool light = ombryIsLight(button);
    const QColor ink = OmbryTheme::ink().resolved(button);
    const QColor fill = light ? QColor::fromRgbF(1, 1, 1, 0.75f) : QColor::fromRgbF(1, 1, 1, 0.1f);
    const QColor border = OmbryTheme::border().resolved(button);
    if (alreadyStyled(button,
                      keyOf({QStringLiteral("bordered"), text, ombryCss(ink), ombryCss(fill)}))) {
        return;
    }
    button->setText(text);
    button->setFont(ombryFont(11, QFont::Medium));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(22);
    // The border's alpha is doubled but capped at 1, the highest value setAlphaF accepts: 0.3
    // becomes 0.6, and 0.7 becomes 1.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                       "border-radius: 6px; padding: 0 9px; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:pressed { background: %5; }")
            .arg(ombryCss(fill), ombryCss(ink),
                 ombryCss(withAlpha(border, std::min<qreal>(1.0, border.alphaF() * 2))),
                 ombryCss(light ? QColor::fromRgbF(1, 1, 1, 0.95f)
                                : QColor::fromRgbF(1, 1, 1, 0.16f)),
                 ombryCss(withAlpha(ink, 0.12))));
}

void ombryStyleBorderlessButton(QAbstractButton* button, const QString& text, const QString& symbol,
                                qreal points, const QColor& color) {
    // The style's name leads the key, so a button switched over from another style is restyled
    // even if its text and colour stay the same.
    if (alreadyStyled(button, keyOf({QStringLiteral("borderless"), text, symbol,
                                     QString::number(points), ombryCss(color)}))) {
        return;
    }
    button->setText(text);
    button->setFont(ombryFont(points));
    button->setCursor(Qt::PointingHandCursor);
    // The symbol is one point larger than the text: 11-point text gets a 12-point icon.
    setIcon(button, symbol, color, points + 1);
    // The button may be of any QAbstractButton class, so the selector is its run-time class name.
    button->setStyleSheet(
        QStringLiteral("%1 { background: transparent; color: %2; border: none; padding: 2px 0; "
                       "text-align: left; }"
                       "%1:hover { color: %3; }"
                       "%1:disabled { color: %4; }")
            .arg(QString::fromLatin1(button->metaObject()->className()), ombryCss(color),
                 ombryCss(color.lighter(125)), ombryCss(withAlpha(color, 0.45))));
}

void ombryStyleIconButton(QToolButton* button, const QString& symbol, const QString& toolTip,
                          const QColor& color, qreal points, int side) {
    if (alreadyStyled(button, keyOf({QStringLiteral("icon"), symbol, toolTip, ombryCss(color),
                                     QString::number(points), QString::number(side)}))) {
        return;
    }
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(button, symbol, color, points);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(side, side);
    // Hover and pressed backgrounds are tints of the icon's own colour, at 0.1 and 0.18 alpha.
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; border: none; "
                       "border-radius: 6px; }"
                       "QToolButton:hover { background: %1; }"
                       "QToolButton:pressed { background: %2; }")
            .arg(ombryCss(withAlpha(color, 0.1)), ombryCss(withAlpha(color, 0.18))));
}

void ombryStyleLinkButton(QPushButton* button, const QString& text, const QColor& color,
                          qreal points) {
    if (alreadyStyled(button, keyOf({QStringLiteral("link"), text, ombryCss(color),
                                     QString::number(points)}))) {
        return;
    }
    button->setText(text);
    button->setFont(ombryFont(points));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // Hover adds an underline and leaves the colour as it is.
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; "
                                         "border: none; padding: 0; }"
                                         "QPushButton:hover { text-decoration: underline; }")
                              .arg(ombryCss(color)));
}
