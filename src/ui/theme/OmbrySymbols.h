#pragma once

// The interface's symbols and artwork, drawn for this application and looked
// up by the symbol names the interface uses ("info.circle", "lock.fill",
// "chevron.up.chevron.down", …), plus the named images "OmbryBrand",
// "OmbryMenuBar" and "OmbrySandGrain".

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

/// Whether a symbol of that name exists.
bool ombryHasSymbol(const QString& name);

/// Every symbol name known.
QStringList ombrySymbolNames();

/// The symbol name drawn in color on a square of points × points, sharp for
/// the device pixel ratio of widget (1 without one). An unknown name gives a
/// null pixmap.
QPixmap ombrySymbolPixmap(const QString& name, qreal points, const QColor& color,
                          const QWidget* widget = nullptr);

/// The symbol as an icon of the given colour, for buttons and menu items. An
/// unknown name gives a null icon.
QIcon ombrySymbolIcon(const QString& name, const QColor& color, qreal points = 16);

/// The named image at its natural size ("OmbrySandGrain"), or drawn at size
/// for vector artwork ("OmbryBrand", "OmbryMenuBar"; natural size when size
/// is empty). An unknown name gives a null pixmap.
QPixmap ombryImage(const QString& name, QSize size = QSize());

/// The 19 × 19 menu-bar glyph: only its alpha is meaningful; it is drawn in
/// color at the device pixel ratio dpr. Empty (transparent) when the artwork
/// is missing.
QPixmap ombryMenuBarGlyph(const QColor& color, qreal dpr = 1);
