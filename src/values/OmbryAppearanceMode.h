#pragma once

// The interface appearance the user picks: follow the system, or always light,
// or always dark. The raw value is the stored value, the English label and the
// label's localisation key.

#include "values/RawValueEnum.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class OmbryAppearanceMode { automatic, light, dark };

template <> struct EnumTable<OmbryAppearanceMode> {
    static constexpr std::array<std::pair<OmbryAppearanceMode, std::string_view>, 3> entries{{
        {OmbryAppearanceMode::automatic, "Automatic"},
        {OmbryAppearanceMode::light, "Light"},
        {OmbryAppearanceMode::dark, "Dark"},
    }};
};

/// A light or a dark colour scheme.
enum class OmbryColorScheme { light, dark };

/// The system symbol name shown beside the mode.
QString symbol(OmbryAppearanceMode mode);

/// The scheme a window showing the interface is forced to, or nothing for
/// `automatic`: the window then follows the system.
std::optional<OmbryColorScheme> preferredColorScheme(OmbryAppearanceMode mode);

/// The light-or-dark rule of every interface view: light for `light`, dark
/// for `dark`, and for `automatic` whatever scheme the view inherits from its
/// surroundings (the system's).
bool ombryIsLight(OmbryAppearanceMode mode, OmbryColorScheme inherited);

inline size_t qHash(OmbryAppearanceMode value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
