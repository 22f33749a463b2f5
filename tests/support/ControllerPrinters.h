/*
 * Gives GoogleTest PrintTo overloads that it finds by argument-dependent lookup, so a failed
 * comparison shows raw status names, quoted text and window labels instead of a generic dump.
 */
#pragma once

// Readable failure messages for the controller's values.

#include "values/OmbryBackdropStatus.h"
#include "values/OmbryWindowChoice.h"

#include <QList>
#include <QString>

#include <optional>
#include <ostream>

inline void PrintTo(OmbryBackdropStatus status, std::ostream* out) {
    *out << rawValue(status).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QList<OmbryBackdropStatus>& statuses, std::ostream* out) {
    *out << '[';
    // The index also decides the separator: element 0 gets none, so two statuses print as [paused,
    // active].
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        *out << (i ? ", " : "") << rawValue(statuses[i]).toStdString();
    }
    *out << ']';
}

inline void PrintTo(const OmbryWindowChoice& choice, std::ostream* out) {
    *out << "window " << choice.id << " of " << choice.pid << " ("
         << choice.displayName().toStdString() << ")";
}
