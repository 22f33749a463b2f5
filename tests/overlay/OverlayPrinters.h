/*
 * GoogleTest picks these overloads by the type of the printed value, so they stand in the global
 * namespace beside those types and have to be included before the assertions that use them.
 */
#pragma once

// Readable test failure messages for the overlay values.

#include "platform/OmbryLayerStyle.h"
#include "values/OmbryBackdropStatus.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF& r, std::ostream* out) {
    *out << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

inline void PrintTo(const QList<QRectF>& rects, std::ostream* out) {
    *out << '[';
    // The separator is written before each item except the first, so an empty list prints as [].
    for (qsizetype i = 0; i < rects.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(rects[i], out);
    }
    *out << ']';
}

inline void PrintTo(OmbryBackdropStatus status, std::ostream* out) {
    *out << rawValue(status).toStdString();
}

inline void PrintTo(const OmbryLayerStyle::Layer& layer, std::ostream* out) {
    *out << (layer.hidden ? "hidden" : "shown") << " alpha " << layer.alpha;
    // The colour is optional; without one the text ends after alpha.
    if (layer.background) {
        const OmbryRgbColor& c = *layer.background;
        *out << " background(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha
             << ")";
    }
}
