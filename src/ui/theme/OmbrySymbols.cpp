/*
 * Turns artwork from the compiled-in resources into pixmaps and icons. The public functions first
 * make sure the resources are registered, then build a resource path from the name. Symbols and
 * the menu-bar glyph share one renderer that replaces the artwork's colours, while named images
 * keep theirs. Rendered symbols are not kept here, so each call parses the SVG again.
 */
#include "ui/theme/OmbrySymbols.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The artwork lives in the interface library's resources, which a static
// link would otherwise drop.
static void ensureResources() {
    static const bool loaded = [] {
        // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
        // anonymous one below.
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

namespace {

QString symbolPath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

// Renders an SVG at pixels × pixels and colours every painted pixel with
// color, keeping the artwork's alpha.
QPixmap renderTinted(const QString& path, QSize pixels, const QColor& color) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // SourceIn keeps the new colour only where something is already painted, scaled by its alpha:
    // an edge pixel at alpha 0.5 filled with opaque red becomes red at 0.5. The fill must
    // therefore come after the render.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

bool ombryHasSymbol(const QString& name) {
    ensureResources();
    return !name.isEmpty() && QFile::exists(symbolPath(name));
}

QStringList ombrySymbolNames() {
    ensureResources();
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    for (const QString& file : files) {
        // Cuts off ".svg" alone, since names contain dots themselves: "lock.fill.svg" gives
        // "lock.fill".
        names << file.chopped(4);
    }
    return names;
}

QPixmap ombrySymbolPixmap(const QString& name, qreal points, const QColor& color,
                          const QWidget* widget) {
    if (!ombryHasSymbol(name) || points <= 0) {
        return {};
    }
    const qreal dpr = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    // Rounded up to whole device pixels: 13 points at a ratio of 1.5 are 19.5, so 20 pixels.
    const int side = std::max(1, static_cast<int>(std::ceil(points * dpr)));
    QPixmap pixmap = renderTinted(symbolPath(name), QSize(side, side), color);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon ombrySymbolIcon(const QString& name, const QColor& color, qreal points) {
    if (!ombryHasSymbol(name)) {
        return {};
    }
    QIcon icon;
    // No widget is known here, so both common densities are stored, 16 and 32 pixels for 16
    // points, and QIcon chooses when it paints.
    for (const qreal dpr : {1.0, 2.0}) {
        const int side = std::max(1, static_cast<int>(std::ceil(points * dpr)));
        QPixmap pixmap = renderTinted(symbolPath(name), QSize(side, side), color);
        pixmap.setDevicePixelRatio(dpr);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap ombryImage(const QString& name, QSize size) {
    ensureResources();
    const QString png = QStringLiteral(":/images/%1.png").arg(name);
    // A PNG wins over an SVG of the same name and ignores size.
    if (QFile::exists(png)) {
        return QPixmap(png);
    }
    const QString svg = QStringLiteral(":/images/%1.svg").arg(name);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    const QSize pixels = size.isEmpty() ? renderer.defaultSize() : size;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap ombryMenuBarGlyph(const QColor& color, qreal dpr) {
    ensureResources();
    const int side = std::max(1, static_cast<int>(std::ceil(19 * dpr)));
    QPixmap pixmap =
        renderTinted(QStringLiteral(":/images/OmbryMenuBar.svg"), QSize(side, side), color);
    // A missing glyph still yields a pixmap of the expected size, so callers need no null check.
    if (pixmap.isNull()) {
        pixmap = QPixmap(side, side);
        pixmap.fill(Qt::transparent);
    }
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
