#pragma once

// Fonts of the interface. Sizes are given in points as the layout measures
// them (one point = one device-independent pixel), so text keeps its
// proportion to the fixed sizes of the panels whatever the desktop's DPI.
//
// The font follows the script of the interface language: Arabic and Urdu,
// Devanagari, Bengali and Chinese texts get a family made for that script
// (among those installed), and scripts whose letters join are never
// letter-spaced. A window built for one language keeps its fonts; the menu
// and the settings window are rebuilt when the language changes.

#include <QFont>
#include <QStringList>

enum class OmbryFontDesign {
    standard,   ///< the desktop's sans-serif
    rounded,    ///< a rounded sans where one is installed, else the standard one
    monospaced, ///< the desktop's fixed-width font
};

/// The font of points size (raised to the script's minimum), weight and design, with tracking extra
/// points between letters, for the current interface language.
QFont ombryFont(qreal points, QFont::Weight weight = QFont::Normal,
                OmbryFontDesign design = OmbryFontDesign::standard, qreal tracking = 0);

/// The same for the language of languageCode ("ar", "zh-Hans", …).
QFont ombryFontFor(const QString& languageCode, qreal points, QFont::Weight weight,
                   OmbryFontDesign design, qreal tracking);

/// The smallest size, in points, text of languageCode's script is set in:
/// smaller captions grow to it. Arabic letters hang from a thin line and
/// their dots are the size of a point; below 11 points (Arabic, Urdu) they
/// no longer read; Devanagari, Bengali and Chinese need 9. Latin scripts
/// have no floor (0).
qreal ombryMinimumPoints(const QString& languageCode);

/// The families made for the script of languageCode, most wanted first, as
/// far as they are installed (empty for Latin scripts).
QStringList ombryScriptFamilies(const QString& languageCode);

/// Whether the letters of languageCode's script join or hang from a common
/// line (Arabic, Urdu, Hindi, Bengali): such text is never letter-spaced.
bool ombryScriptJoins(const QString& languageCode);

/// The height of one line of text in font (ascent plus descent), whichever
/// of its families draws the text: the tallest among them.
qreal ombryLineHeight(const QFont& font);

/// How many lines text takes in font when wrapped at width, as Qt lays it out
/// (with the fallback fonts it really uses).
int ombryWrappedLineCount(const QString& text, const QFont& font, qreal width);
