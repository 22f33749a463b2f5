#pragma once

// Release version numbers: dot-separated whole numbers ("1.10.2"), compared
// part by part as numbers, missing parts counting as 0 (so 1.10 > 1.9 and
// 1.2 == 1.2.0). A suffix after a hyphen ("1.3-beta2", "1.0.0-rc.1") marks a
// pre-release, which sorts before the release of the same numbers. The
// suffix is dot-separated words of ASCII letters and digits; within a word,
// runs of digits compare as numbers and runs of letters without regard to
// case, so rc10 comes after rc9 and a number before letters. Nothing else is
// a version: no spaces, markup, slashes or empty parts, at most 64
// characters.

#include <QString>

#include <optional>

/// Negative when a is older than b, 0 when equal, positive when newer.
/// Nothing when either is not a version number.
std::optional<int> ombryCompareVersions(const QString& a, const QString& b);

/// Whether text is a version number ombryCompareVersions understands.
bool ombryIsVersion(const QString& text);

/// The dotted numbers text starts with ("9.0" of "9.0-<b>x"), or "" when it
/// starts with none: how new a release claims to be even when its version
/// is unusable.
QString ombryLeadingVersionNumbers(const QString& text);
