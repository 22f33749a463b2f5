#pragma once

// A named starting point for the backdrop strengths.

#include "values/RawValueEnum.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

enum class OmbryPreset { calm, deep, studio };

template <> struct EnumTable<OmbryPreset> {
    static constexpr std::array<std::pair<OmbryPreset, std::string_view>, 3> entries{{
        {OmbryPreset::calm, "Calm"},
        {OmbryPreset::deep, "Deep"},
        {OmbryPreset::studio, "Studio"},
    }};
};

/// The system symbol name shown beside the preset.
QString symbol(OmbryPreset preset);

/// The English key of the preset's one-line description.
QString subtitle(OmbryPreset preset);

inline size_t qHash(OmbryPreset value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
