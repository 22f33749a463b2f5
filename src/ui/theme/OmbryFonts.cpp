#include "ui/theme/OmbryFonts.h"

#include "preferences/OmbryLanguagePreferences.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace {

qreal logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

QString firstInstalled(const QStringList& candidates) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate)) {
            return candidate;
        }
    }
    return QString();
}

// A rounded family among the fonts commonly installed on Linux desktops.
QString roundedFamily() {
    static const QString family =
        firstInstalled({QStringLiteral("Nunito"), QStringLiteral("Comfortaa"),
                        QStringLiteral("M PLUS Rounded 1c"), QStringLiteral("Varela Round")});
    return family;
}

// Fonts made for each non-Latin script of the interface languages. Urdu uses
// the Naskh style too: Nastaliq's tall lines do not fit the fixed rows of the
// panel, and Naskh has every Urdu letter (the desktop's sans often lacks
// some, such as ہ, and shows them unjoined from another font).
QStringList scriptCandidates(const QString& code) {
    if (code == QLatin1String("ar") || code == QLatin1String("ur")) {
        return {QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Noto Naskh Arabic"),
                QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                QStringLiteral("Noto Nastaliq Urdu")};
    }
    if (code == QLatin1String("hi")) {
        return {QStringLiteral("Noto Sans Devanagari UI"), QStringLiteral("Noto Sans Devanagari"),
                QStringLiteral("Lohit Devanagari")};
    }
    if (code == QLatin1String("bn")) {
        return {QStringLiteral("Noto Sans Bengali UI"), QStringLiteral("Noto Sans Bengali"),
                QStringLiteral("Lohit Bengali")};
    }
    if (code.startsWith(QLatin1String("zh"))) {
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Micro Hei")};
    }
    return {};
}

bool isArabicScript(const QString& code) {
    return code == QLatin1String("ar") || code == QLatin1String("ur");
}

} // namespace

QStringList ombryScriptFamilies(const QString& languageCode) {
    static QHash<QString, QStringList> cache;
    const auto found = cache.constFind(languageCode);
    if (found != cache.constEnd()) {
        return *found;
    }
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : scriptCandidates(languageCode)) {
        if (installed.contains(candidate)) {
            families << candidate;
        }
    }
    cache.insert(languageCode, families);
    return families;
}

qreal ombryMinimumPoints(const QString& languageCode) {
    if (isArabicScript(languageCode)) {
        return 11;
    }
    if (languageCode == QLatin1String("hi") || languageCode == QLatin1String("bn") ||
        languageCode.startsWith(QLatin1String("zh"))) {
        return 9;
    }
    return 0;
}

bool ombryScriptJoins(const QString& languageCode) {
    return isArabicScript(languageCode) || languageCode == QLatin1String("hi") ||
           languageCode == QLatin1String("bn");
}

QFont ombryFontFor(const QString& languageCode, qreal points, QFont::Weight weight,
                   OmbryFontDesign design, qreal tracking) {
    QFont font = design == OmbryFontDesign::monospaced
                     ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                     : QGuiApplication::font();
    if (design == OmbryFontDesign::rounded && !roundedFamily().isEmpty()) {
        font.setFamily(roundedFamily());
    }
    const QStringList script = ombryScriptFamilies(languageCode);
    if (!script.isEmpty()) {
        const QString base = font.family();
        // Arabic letters must come from the script's font even where the
        // base family has some of them: a word drawn from two fonts breaks
        // apart. Latin letters, which such a font lacks, fall to the base.
        // Elsewhere the base family keeps the Latin letters and digits and
        // the script's font supplies what it lacks.
        QStringList families;
        if (isArabicScript(languageCode)) {
            families << script.first() << base;
        } else {
            families << base << script.first();
        }
        font.setFamilies(families);
    }
    font.setPointSizeF(std::max(points, ombryMinimumPoints(languageCode)) * 72.0 / logicalDpi());
    font.setWeight(weight);
    if (tracking != 0 && !ombryScriptJoins(languageCode)) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    }
    return font;
}

QFont ombryFont(qreal points, QFont::Weight weight, OmbryFontDesign design, qreal tracking) {
    return ombryFontFor(OmbryLanguagePreferences::shared().effectiveCode(), points, weight, design,
                        tracking);
}

qreal ombryLineHeight(const QFont& font) {
    qreal height = QFontMetricsF(font).height();
    for (const QString& family : font.families()) {
        QFont single = font;
        single.setFamilies({family});
        height = std::max(height, QFontMetricsF(single).height());
    }
    return height;
}

int ombryWrappedLineCount(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}
