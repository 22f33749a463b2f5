#pragma once

// A window the user may pick as the locked window. Identity is the window
// number, but equality and hashing take every field, so the same window with
// a new title or size is a different value.

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

struct OmbryWindowChoice {
    /// The window number.
    qint64 id = 0;
    /// The owning process.
    qint32 pid = 0;
    /// The owning application's display name.
    QString appName;
    /// The window's title, trimmed; "" when the window has none.
    QString windowTitle;
    /// Bounds size at the time of the query.
    double width = 0;
    double height = 0;

    /// appName alone when the title is empty, else "appName — windowTitle".
    QString displayName() const;

    bool operator==(const OmbryWindowChoice&) const = default;
};

size_t qHash(const OmbryWindowChoice& choice, size_t seed = 0) noexcept;
