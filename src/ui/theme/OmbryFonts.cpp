#include "ui/theme/OmbryFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

qreal logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// A rounded family among the fonts commonly installed on Linux desktops.
QString roundedFamily() {
    static const QString family = [] {
        const QStringList candidates{QStringLiteral("Nunito"), QStringLiteral("Comfortaa"),
                                     QStringLiteral("M PLUS Rounded 1c"),
                                     QStringLiteral("Varela Round")};
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : candidates) {
            if (installed.contains(candidate)) {
                return candidate;
            }
        }
        return QString();
    }();
    return family;
}

} // namespace

QFont ombryFont(qreal points, QFont::Weight weight, OmbryFontDesign design, qreal tracking) {
    QFont font = design == OmbryFontDesign::monospaced
                     ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                     : QGuiApplication::font();
    if (design == OmbryFontDesign::rounded && !roundedFamily().isEmpty()) {
        font.setFamily(roundedFamily());
    }
    font.setPointSizeF(points * 72.0 / logicalDpi());
    font.setWeight(weight);
    if (tracking != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    }
    return font;
}
