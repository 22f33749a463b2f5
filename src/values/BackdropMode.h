#pragma once

// Which layers make up the backdrop. The stored text of `frost` is "Frosted".

#include "values/RawValueEnum.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

enum class BackdropMode { color, frost, hybrid };

template <> struct EnumTable<BackdropMode> {
    static constexpr std::array<std::pair<BackdropMode, std::string_view>, 3> entries{{
        {BackdropMode::color, "Color"},
        {BackdropMode::frost, "Frosted"},
        {BackdropMode::hybrid, "Hybrid"},
    }};
};

/// The system symbol name shown beside the mode.
QString symbol(BackdropMode mode);

/// The colour wash is shown (and, for `color` alone, the grain).
bool usesTint(BackdropMode mode);

/// The glass blur and the frost mist are shown.
bool usesFrost(BackdropMode mode);

inline size_t qHash(BackdropMode value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
