#include "ui/theme/OmbryQColor.h"

namespace OmbryColor {

QColor qColor(const QString& hex) {
    return qColor(rgbColor(hex));
}

QString hex(const QColor& color) {
    return hex(rgbColor(color));
}

OmbryRgbColor rgbColor(const QColor& color) {
    if (!color.isValid()) {
        return OmbryRgbColor::withoutRgb();
    }
    // Extended colours may lie outside 0…1 and keep their own components;
    // every other colour model converts to plain RGB at full precision.
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    OmbryRgbColor result;
    result.red = rgb.redF();
    result.green = rgb.greenF();
    result.blue = rgb.blueF();
    result.alpha = rgb.alphaF();
    return result;
}

QColor qColor(const OmbryRgbColor& color) {
    const OmbryRgbColor rgb = color.hasRgb ? color : rgbColor(defaultHex);
    return QColor::fromRgbF(static_cast<float>(rgb.red), static_cast<float>(rgb.green),
                            static_cast<float>(rgb.blue), static_cast<float>(rgb.alpha));
}

} // namespace OmbryColor
