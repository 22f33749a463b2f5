/*
 * Computes colours, blur settings, grain and band geometry for painting layers, without drawing to
 * any window itself. glassIsDark() yields the flag that glassColor() and materialTint() take, and
 * the tint reuses the opaque colour so both share one hue. Apart from the grain tile, built once
 * and kept, results depend on the arguments alone.
 */
#include "platform/desktop/LayerPainter.h"

#include <algorithm>
#include <cmath>

namespace LayerPainter {

double clamp01(double value) {
    // std::clamp would pass NaN through, hence the finite test first. Infinity also becomes 0, not
    // 1.
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

bool shows(const OmbryLayerStyle::Layer& layer) {
    return !layer.hidden && clamp01(layer.alpha) > 0;
}

QColor toQColor(const OmbryRgbColor& color) {
    if (!color.hasRgb) {
        return QColor(0, 0, 0, 0);
    }
    QColor result;
    result.setRgbF(static_cast<float>(clamp01(color.red)), static_cast<float>(clamp01(color.green)),
                   static_cast<float>(clamp01(color.blue)),
                   static_cast<float>(clamp01(color.alpha)));
    return result;
}

bool glassIsDark(const OmbryLayerStyle& style) {
    switch (style.glassAppearance) {
    case OmbryGlassAppearance::dark:
        return true;
    case OmbryGlassAppearance::light:
        return false;
    case OmbryGlassAppearance::inherited:
        break;
    }
    return style.inheritedAppearanceIsDark;
}

QColor glassColor(OmbryGlassMaterial material, bool dark) {
    switch (material) {
    case OmbryGlassMaterial::underWindowBackground:
        return dark ? QColor(46, 46, 48) : QColor(236, 236, 238);
    case OmbryGlassMaterial::popover:
        return dark ? QColor(38, 38, 42) : QColor(246, 246, 248);
    case OmbryGlassMaterial::hudWindow:
        break;
    }
    return dark ? QColor(22, 22, 24) : QColor(214, 214, 218);
}

QColor materialTint(OmbryGlassMaterial material, bool dark) {
    // Only the alpha differs from glassColor(), so changing a colour there changes the wash too.
    QColor tint = glassColor(material, dark);
    switch (material) {
    case OmbryGlassMaterial::underWindowBackground:
        tint.setAlphaF(0.18f);
        break;
    case OmbryGlassMaterial::popover:
        tint.setAlphaF(0.32f);
        break;
    case OmbryGlassMaterial::hudWindow:
        tint.setAlphaF(0.5f);
        break;
    }
    return tint;
}

BlurStrength blurStrength(OmbryGlassMaterial material) {
    switch (material) {
    case OmbryGlassMaterial::underWindowBackground:
        return {2, 1};
    case OmbryGlassMaterial::popover:
        return {3, 1};
    case OmbryGlassMaterial::hudWindow:
        break;
    }
    return {4, 2};
}

const QImage& grainTile() {
    // The static is filled by a lambda run once; later calls return the same image.
    static const QImage tile = []() {
        constexpr int kSize = 128;
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // A fixed seed makes the noise repeatable. It must not be zero, because the shifts and
        // XORs below would then stay at zero forever.
        quint32 state = 0x2545F491u;
        for (int y = 0; y < kSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kSize; ++x) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                if ((state & 0xFF) < 70) { // about one pixel in four carries a speck
                    // Different bits of state choose presence, opacity and shade. Alpha runs from
                    // 18 to 57, and the shade is either black or white.
                    const int alpha = 18 + static_cast<int>((state >> 8) % 40);
                    const int level = (state >> 16) & 1 ? 255 : 0;
                    // The premultiplied format needs colour components no larger than alpha: a
                    // white speck of alpha 18 is stored as 18, 18, 18, 18.
                    const int premultiplied = level * alpha / 255;
                    line[x] = qRgba(premultiplied, premultiplied, premultiplied, alpha);
                }
            }
        }
        return image;
    }();
    return tile;
}

QList<QRect> roundedBands(const QRect& rect, int radius) {
    QList<QRect> bands;
    if (rect.width() <= 0 || rect.height() <= 0) {
        return bands;
    }
    // Capping at half the shorter side keeps the top and bottom rows from overlapping: a height of
    // 5 allows at most 2, leaving one middle row.
    const int r = std::clamp(radius, 0, std::min(rect.width(), rect.height()) / 2);
    for (int row = 0; row < r; ++row) {
        // Inset of the row at the corner's circle, measured at the row centre.
        const double dy = r - row - 0.5;
        // With r = 4, row 0 has dy = 3.5 and inset 4 - sqrt(3.75), about 2.06, so 2; the next rows
        // get 1, 0 and 0.
        const int inset =
            static_cast<int>(std::lround(r - std::sqrt(std::max(0.0, double(r) * r - dy * dy))));
        const int width = rect.width() - 2 * inset;
        if (width <= 0) {
            continue;
        }
        bands.append(QRect(rect.x() + inset, rect.y() + row, width, 1));
        // The mirrored row. QRect::bottom() is the last row inside the rectangle, so row 0 needs
        // no extra correction.
        bands.append(QRect(rect.x() + inset, rect.bottom() - row, width, 1));
    }
    // Full-width middle part, absent when the height is exactly 2 * r. It comes last, so the bands
    // are not sorted from top to bottom.
    if (rect.height() - 2 * r > 0) {
        bands.append(QRect(rect.x(), rect.y() + r, rect.width(), rect.height() - 2 * r));
    }
    return bands;
}

} // namespace LayerPainter
