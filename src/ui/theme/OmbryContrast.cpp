/*
 * Computes contrast by flattening translucent colours to opaque ones first, then comparing their
 * relative luminances.
 */
#include "ui/theme/OmbryContrast.h"

#include <algorithm>
#include <cmath>

namespace {

qreal linear(qreal channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

qreal ombryRelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The result is opaque, and backdrop's own alpha is ignored. White at alpha 0.5 over black gives
// about 0.5 in each channel.
QColor ombryComposite(const QColor& color, const QColor& backdrop) {
    const QColor top = color.toRgb();
    const QColor bottom = backdrop.toRgb();
    const qreal a = top.alphaF();
    auto mix = [a](qreal over, qreal under) { return over * a + under * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), bottom.redF())),
                            static_cast<float>(mix(top.greenF(), bottom.greenF())),
                            static_cast<float>(mix(top.blueF(), bottom.blueF())));
}

qreal ombryContrastRatio(const QColor& foreground, const QColor& background,
                         const QColor& backdrop) {
    // A translucent backdrop is first laid over black, because ombryComposite takes its second
    // colour as opaque.
    const QColor under = ombryComposite(background, ombryComposite(backdrop, Qt::black));
    const QColor over = ombryComposite(foreground, under);
    const qreal a = ombryRelativeLuminance(over);
    const qreal b = ombryRelativeLuminance(under);
    // Taking max and min makes the order of the colours irrelevant; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
