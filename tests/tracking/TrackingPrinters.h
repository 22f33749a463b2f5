/*
 * Overloads that GoogleTest picks up when an assertion fails, so a mismatch shows the text,
 * rectangle or window choice in readable form instead of raw bytes; each writes straight to the
 * stream it is given.
 */
#pragma once

// Readable test failure messages for the geometry and record types.

#include "values/OmbryWindowChoice.h"

#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF& r, std::ostream* out) {
    *out << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

inline void PrintTo(const OmbryWindowChoice& c, std::ostream* out) {
    *out << "Choice{id " << c.id << ", pid " << c.pid << ", \"" << c.displayName().toStdString()
         << "\", " << c.width << " x " << c.height << "}";
}
