#pragma once

// The button styles of the menu panel, painted in the theme's colours:
// prominent (filled with the control tint), bordered, borderless text, icon
// only and link. Each call sets text, symbol and colours afresh, so calling
// it again after a language or appearance change restyles the button.

#include <QColor>
#include <QString>

class QAbstractButton;
class QPushButton;
class QToolButton;

/// A small filled button in the control tint with symbol before text.
void ombryStyleProminentButton(QPushButton* button, const QString& text,
                               const QString& symbol = QString());

/// A small bordered button.
void ombryStyleBorderedButton(QPushButton* button, const QString& text);

/// A button without chrome showing symbol (optional) and text in color at
/// points.
void ombryStyleBorderlessButton(QAbstractButton* button, const QString& text, const QString& symbol,
                                qreal points, const QColor& color);

/// An icon-only button without chrome, side × side, with a tooltip (also
/// its accessible name).
void ombryStyleIconButton(QToolButton* button, const QString& symbol, const QString& toolTip,
                          const QColor& color, qreal points = 13, int side = 24);

/// A text button that looks like a link, in color at points.
void ombryStyleLinkButton(QPushButton* button, const QString& text, const QColor& color,
                          qreal points = 11);
