#pragma once

// A running application offered in the application lists: its identifier and
// its display name. Identity is the identifier; equality and hashing take
// both fields.

#include <QHashFunctions>
#include <QString>

struct AppChoice {
    QString bundleID;
    QString name;

    const QString& id() const { return bundleID; }
    bool operator==(const AppChoice&) const = default;
};

inline size_t qHash(const AppChoice& choice, size_t seed = 0) noexcept {
    return qHashMulti(seed, choice.bundleID, choice.name);
}
