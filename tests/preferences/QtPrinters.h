/*
 * Prints a string in double quotes and a list as {"a", "b"}, or {} when empty; GoogleTest finds
 * these overloads by argument type.
 */
#pragma once

// Readable test failure messages for Qt text types.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *out << (i == 0 ? "" : ", ") << '"' << list.at(i).toStdString() << '"';
    }
    *out << '}';
}
