#pragma once

// Release version numbers: dot-separated whole numbers ("1.10.2"), compared
// part by part as numbers, missing parts counting as 0 (so 1.10 > 1.9 and
// 1.2 == 1.2.0). A suffix after a hyphen ("1.3-beta2") marks a pre-release,
// which sorts before the release of the same numbers.

#include <QString>

#include <optional>

/// Negative when a is older than b, 0 when equal, positive when newer.
/// Nothing when either is not a version number.
std::optional<int> ombryCompareVersions(const QString& a, const QString& b);

/// Whether text is a version number ombryCompareVersions understands.
bool ombryIsVersion(const QString& text);
