#pragma once

// The selectable interface languages. The raw value is the language code; it
// is what the settings store holds and the name of the translation catalogue.

#include "values/RawValueEnum.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

enum class OmbryLanguage {
    automatic,
    english,
    chinese,
    hindi,
    spanish,
    arabic,
    french,
    bengali,
    portuguese,
    indonesian,
    urdu,
    danish,
};

template <> struct EnumTable<OmbryLanguage> {
    static constexpr std::array<std::pair<OmbryLanguage, std::string_view>, 12> entries{{
        {OmbryLanguage::automatic, "auto"},
        {OmbryLanguage::english, "en"},
        {OmbryLanguage::chinese, "zh-Hans"},
        {OmbryLanguage::hindi, "hi"},
        {OmbryLanguage::spanish, "es"},
        {OmbryLanguage::arabic, "ar"},
        {OmbryLanguage::french, "fr"},
        {OmbryLanguage::bengali, "bn"},
        {OmbryLanguage::portuguese, "pt"},
        {OmbryLanguage::indonesian, "id"},
        {OmbryLanguage::urdu, "ur"},
        {OmbryLanguage::danish, "da"},
    }};
};

/// The language's name in that language, never translated. For `automatic`
/// this is the English key "Automatic (macOS)"; the interface shows it
/// through the localised text lookup, which gives the system wording.
QString nativeName(OmbryLanguage language);

inline size_t qHash(OmbryLanguage value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
