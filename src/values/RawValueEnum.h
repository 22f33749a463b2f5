#pragma once

// Shared machinery for enumerations whose cases are stored and shown by a
// string raw value. An enumeration opts in by specialising EnumTable with the
// list of (case, raw value) pairs in declaration order; it then gets
// rawValue(e), fromRawValue<E>(text) and allCases<E>().

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Specialise with:
//   static constexpr std::array<std::pair<E, std::string_view>, N> entries
template <class E> struct EnumTable;

/// The raw value of a case: its identity, its stored form and its label.
template <class E> QString rawValue(E value) {
    for (const auto& [c, raw] : EnumTable<E>::entries) {
        if (c == value) {
            return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
        }
    }
    return {};
}

/// The case whose raw value equals text exactly (case-sensitive), or nothing.
template <class E> std::optional<E> fromRawValue(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view wanted(utf8.constData(), static_cast<size_t>(utf8.size()));
    for (const auto& [c, raw] : EnumTable<E>::entries) {
        if (raw == wanted) {
            return c;
        }
    }
    return std::nullopt;
}

/// Every case, in declaration order.
template <class E> std::vector<E> allCases() {
    std::vector<E> result;
    result.reserve(EnumTable<E>::entries.size());
    for (const auto& entry : EnumTable<E>::entries) {
        result.push_back(entry.first);
    }
    return result;
}
