/*
 * Maps each language to fixed text through a switch that is separate from the EnumTable holding
 * the codes, so a new language needs an entry in both.
 */
#include "preferences/OmbryLanguage.h"

QString nativeName(OmbryLanguage language) {
    switch (language) {
    case OmbryLanguage::automatic:
        return QStringLiteral("Automatic (macOS)");
    case OmbryLanguage::english:
        return QStringLiteral("English");
    case OmbryLanguage::chinese:
        return QStringLiteral("简体中文");
    case OmbryLanguage::hindi:
        return QStringLiteral("हिन्दी");
    case OmbryLanguage::spanish:
        return QStringLiteral("Español");
    case OmbryLanguage::arabic:
        return QStringLiteral("العربية");
    case OmbryLanguage::french:
        return QStringLiteral("Français");
    case OmbryLanguage::bengali:
        return QStringLiteral("বাংলা");
    case OmbryLanguage::portuguese:
        return QStringLiteral("Português");
    case OmbryLanguage::indonesian:
        return QStringLiteral("Bahasa Indonesia");
    case OmbryLanguage::urdu:
        return QStringLiteral("اردو");
    case OmbryLanguage::danish:
        return QStringLiteral("Dansk");
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn when a new language has no case.
    return {};
}
