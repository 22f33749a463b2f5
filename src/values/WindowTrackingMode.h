#pragma once

// A stored tracking preference. It is saved, restored and published, but no
// behaviour depends on it.

#include "values/RawValueEnum.h"

#include <QHashFunctions>

#include <array>
#include <string_view>
#include <utility>

enum class WindowTrackingMode { locked, smooth };

template <> struct EnumTable<WindowTrackingMode> {
    static constexpr std::array<std::pair<WindowTrackingMode, std::string_view>, 2> entries{{
        {WindowTrackingMode::locked, "Locked"},
        {WindowTrackingMode::smooth, "Smooth"},
    }};
};

inline size_t qHash(WindowTrackingMode value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
