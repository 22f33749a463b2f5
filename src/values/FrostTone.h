#pragma once

// Whether glass and mist take a light or a dark tone; `automatic` follows the
// interface appearance.

#include "values/RawValueEnum.h"

#include <QHashFunctions>

#include <array>
#include <string_view>
#include <utility>

enum class FrostTone { automatic, light, dark };

template <> struct EnumTable<FrostTone> {
    static constexpr std::array<std::pair<FrostTone, std::string_view>, 3> entries{{
        {FrostTone::automatic, "Automatic"},
        {FrostTone::light, "Light"},
        {FrostTone::dark, "Dark"},
    }};
};

inline size_t qHash(FrostTone value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
