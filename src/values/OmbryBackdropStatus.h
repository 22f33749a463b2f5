#pragma once

// What the backdrop is doing. The raw value is the identity; message() is the
// English text, a key of the localised text lookup.

#include "values/RawValueEnum.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

enum class OmbryBackdropStatus {
    paused,
    noWindow,
    applying,
    active,
    unverified,
    orderingUnavailable,
    compatibility,
    needsAccessibility,
};

template <> struct EnumTable<OmbryBackdropStatus> {
    static constexpr std::array<std::pair<OmbryBackdropStatus, std::string_view>, 8> entries{{
        {OmbryBackdropStatus::paused, "paused"},
        {OmbryBackdropStatus::noWindow, "noWindow"},
        {OmbryBackdropStatus::applying, "applying"},
        {OmbryBackdropStatus::active, "active"},
        {OmbryBackdropStatus::unverified, "unverified"},
        {OmbryBackdropStatus::orderingUnavailable, "orderingUnavailable"},
        {OmbryBackdropStatus::compatibility, "compatibility"},
        {OmbryBackdropStatus::needsAccessibility, "needsAccessibility"},
    }};
};

/// The English message of a status (pass it through the localised lookup
/// before showing it).
QString message(OmbryBackdropStatus status);

inline size_t qHash(OmbryBackdropStatus value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
