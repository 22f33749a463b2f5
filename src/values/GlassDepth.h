/*
 * Defines the blur depths, the texts that the raw-value templates find through EnumTable, and a
 * hash for Qt containers.
 */
#pragma once

// The blur material of the glass layer.

#include "values/RawValueEnum.h"

#include <QHashFunctions>

#include <array>
#include <string_view>
#include <utility>

enum class GlassDepth { soft, frosted, dense };

template <> struct EnumTable<GlassDepth> {
    static constexpr std::array<std::pair<GlassDepth, std::string_view>, 3> entries{{
        {GlassDepth::soft, "Soft"},
        {GlassDepth::frosted, "Frosted"},
        {GlassDepth::dense, "Dense"},
    }};
};

inline size_t qHash(GlassDepth value, size_t seed = 0) noexcept {
    // The cast selects Qt's integer overload; passing value itself would call this function again
    // without end.
    return ::qHash(static_cast<int>(value), seed);
}
