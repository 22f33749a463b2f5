#include "ui/theme/OmbryContinuousRect.h"

#include <algorithm>

QPainterPath ombryContinuousRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    if (rect.isEmpty()) {
        return path;
    }
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    const qreal r = std::clamp(radius, 0.0, half);
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    // The curve starts a little farther from the corner than a circular arc
    // would and pulls its control points in, which flattens the transition.
    const qreal start = std::min(r * 1.28, half);
    const qreal control = start - r * 0.96;
    const qreal l = rect.left();
    const qreal t = rect.top();
    const qreal rt = rect.right();
    const qreal b = rect.bottom();
    path.moveTo(l + start, t);
    path.lineTo(rt - start, t);
    path.cubicTo(rt - control, t, rt, t + control, rt, t + start);
    path.lineTo(rt, b - start);
    path.cubicTo(rt, b - control, rt - control, b, rt - start, b);
    path.lineTo(l + start, b);
    path.cubicTo(l + control, b, l, b - control, l, b - start);
    path.lineTo(l, t + start);
    path.cubicTo(l, t + control, l + control, t, l + start, t);
    path.closeSubpath();
    return path;
}
