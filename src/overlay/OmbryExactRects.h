#pragma once

// Exact comparison of rectangle lists. QRectF's own == tolerates tiny
// differences; the overlays want to notice every change of a screen frame or
// a clear region, however small.

#include <QList>
#include <QRectF>

inline bool ombrySameRects(const QList<QRectF>& a, const QList<QRectF>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].x() != b[i].x() || a[i].y() != b[i].y() || a[i].width() != b[i].width() ||
            a[i].height() != b[i].height()) {
            return false;
        }
    }
    return true;
}
