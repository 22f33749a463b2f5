/*
 * Draws soft shadows from cached images. A request becomes a key of size, radius, blur and RGB; on
 * a miss a rounded rectangle is filled, blurred by repeated box passes and coloured, then stored.
 * Opacity and offset are applied only when the image is drawn, so they never cause a new blur. The
 * static cache has no lock, so painting has to stay on one thread.
 */
#include "ui/theme/OmbryShadow.h"

#include "ui/theme/OmbryContinuousRect.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One horizontal or vertical box-blur pass over the alpha channel (the image
// is premultiplied and of one colour, so alpha carries everything).
void boxBlurAlpha(QImage& image, int radius, bool horizontal) {
    if (radius <= 0) {
        return;
    }
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // The pass overwrites pixels in place, so the original alphas are kept here for the window to
    // subtract later.
    std::vector<int> values(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) {
            values[static_cast<size_t>(i)] = qAlpha(pixel(i));
        }
        // A running sum makes the cost per pixel independent of the radius. With radius 1 the
        // alphas 0, 255, 255, 0 become 85, 170, 170, 85.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < length) {
                sum += values[static_cast<size_t>(i)];
            }
        }
        for (int i = 0; i < length; ++i) {
            // The divisor stays the full window even at the borders, so positions outside the
            // image count as transparent.
            const int alpha = sum / window;
            QRgb& p = pixel(i);
            p = qRgba(0, 0, 0, alpha);
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0) {
                sum -= values[static_cast<size_t>(out)];
            }
            if (in < length) {
                sum += values[static_cast<size_t>(in)];
            }
        }
    }
}

// The blurred black mask of a rounded rect, with the reach on every side.
QImage blurredMask(QSize size, qreal cornerRadius, qreal blurRadius) {
    // Blur 11 gives a margin of 17 pixels, so a 100 by 40 rectangle needs an image of 134 by 74.
    const int reach = static_cast<int>(std::ceil(ombryShadowReach(blurRadius)));
    QImage image(size.width() + 2 * reach, size.height() + 2 * reach,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the blur writes to the pixels directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(
            ombryContinuousRect(QRectF(reach, reach, size.width(), size.height()), cornerRadius),
            Qt::black);
    }
    // Three box passes approximate a Gaussian of sigma = blurRadius / 2.
    const qreal sigma = blurRadius / 2;
    // Blur 11 gives sigma 5.5 and a box radius of 5; three passes spread the edge by 15 pixels,
    // which fits within the margin of 17.
    const int box = std::max(1, static_cast<int>(std::lround(sigma * 0.94)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(image, box, true);
        boxBlurAlpha(image, box, false);
    }
    return image;
}

} // namespace

qreal ombryShadowReach(qreal blurRadius) {
    // This is three sigma, as sigma is half the blur radius; a negative blur gives 0.
    return std::max<qreal>(0, blurRadius * 1.5);
}

void ombryPaintShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                      const QColor& color, qreal blurRadius, QPointF offset) {
    if (color.alpha() == 0 || rect.isEmpty()) {
        return;
    }
    // Rounding up lets rectangles that differ by a fraction of a pixel share one image.
    const QSize size(static_cast<int>(std::ceil(rect.width())),
                     static_cast<int>(std::ceil(rect.height())));
    // color.rgb() leaves out the opacity, so black at 0.05 and black at 0.17 use the same entry.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(cornerRadius)
                            .arg(blurRadius)
                            .arg(color.rgb(), 0, 16);
    // Each entry costs 1 by default, so the limit is 64 images, and the least recently used go
    // first.
    static QCache<QString, QImage> cache(64);
    QImage* shadow = cache.object(key);
    if (shadow == nullptr) {
        // Colour the mask: keep its alpha, take the colour's RGB; the
        // colour's opacity is applied when drawing.
        shadow = new QImage(blurredMask(size, cornerRadius, blurRadius));
        QPainter p(shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor opaque = color;
        opaque.setAlpha(255);
        p.fillRect(shadow->rect(), opaque);
        p.end();
        // The cache owns the image from here on and may delete it at a later insert, so the
        // pointer is good for this call only.
        cache.insert(key, shadow);
    }
    const qreal reach = std::ceil(ombryShadowReach(blurRadius));
    // A rect at (20, 20) with offset (0, 5) and reach 17 puts the image at (3, 8). The target has
    // the image's own size, so it is not stretched.
    const QRectF target(rect.topLeft() + offset - QPointF(reach, reach), QSizeF(shadow->size()));
    const qreal previousOpacity = painter.opacity();
    // Multiplying keeps an opacity the caller has already set, and the old value is put back after
    // drawing.
    painter.setOpacity(previousOpacity * color.alphaF());
    painter.drawImage(target, *shadow);
    painter.setOpacity(previousOpacity);
}
