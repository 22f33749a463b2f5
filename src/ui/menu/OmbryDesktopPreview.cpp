/*
 * Paints the picture in layers from back to front. For each paint, currentBackdrop() reads the
 * controller and backdrop() turns its mode, strengths and tint into layer values; paintBackdrop()
 * draws them, and paintFocusedWindow() and paintBadge() follow on top, untouched by blur, fog or
 * tint. The light or dark choice is made once per paint and handed down, so the parts cannot
 * disagree. Blurring is the costly step, so its result stays in blurred_ until the radius, the
 * pixel size or the screen ratio changes.
 */
#include "ui/menu/OmbryDesktopPreview.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryQColor.h"
#include "ui/theme/OmbryShadow.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "values/OmbryIntensity.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr qreal kCornerRadius = 16;
constexpr qreal kBorderWidth = 0.8;
constexpr QSizeF kWindowSize(192, 119);
constexpr qreal kWindowRadius = 12;
// Raises the focused window above the middle: at a height of 156 its top moves from 18.5 to 14.5,
// leaving 22.5 free below it for the badge.
constexpr qreal kWindowLift = 4;
constexpr qreal kBackgroundWindowRadius = 11;
// Measured downwards from the middle of the picture: at a height of 156 the badge is centred at 78
// + 56 = 134, across the focused window's lower edge at 133.5.
constexpr qreal kBadgeOffset = 56;
constexpr qreal kMaximumBlur = 13;

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// One box-blur pass of the four premultiplied channels along rows
// (horizontal) or columns, with the edges held at transparent.
void boxBlur(QImage& image, int radius, bool horizontal) {
    if (radius <= 0) {
        return;
    }
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // The window covers the pixel itself and radius neighbours on either side, so its size is odd:
    // radius 1 averages 3 pixels.
    const int window = 2 * radius + 1;
    // Holds an untouched copy of the current line. The results are written back into the image,
    // and the running sum still needs the old value of pixels already overwritten.
    std::vector<QRgb> source(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            // The cast needs an image with 32 bits per pixel, as the ARGB32 premultiplied format
            // used by paintBackdrop() has.
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) {
            source[static_cast<size_t>(i)] = pixel(i);
        }
        std::array<int, 4> sum{0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Positions outside the line add nothing, yet the divisor stays the full window. That
            // is what makes the edges count as transparent: they fade out instead of repeating the
            // border pixel.
            if (i < 0 || i >= length) {
                return;
            }
            const QRgb p = source[static_cast<size_t>(i)];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // Primes the sum with the window around pixel 0; the loop below then only slides it.
        for (int i = -radius; i <= radius; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < length; ++i) {
            // All four channels are premultiplied and divided by the same number, so no colour
            // channel can exceed alpha. A lone pixel of alpha 255 with radius 1 spreads as 85, 85,
            // 85.
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            // Moves the window one step on: with radius 1 at pixel 5 the sum covers 4 to 6, drops
            // 4 and adds 7, ready for pixel 6. The cost per pixel is therefore the same for every
            // radius.
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

// A Gaussian blur of standard deviation sigma (pixels), approximated by three
// box blurs.
void gaussianBlur(QImage& image, double sigma) {
    if (sigma < 0.5) {
        return;
    }
    constexpr int passes = 3;
    // The width that three equal boxes would need to match sigma. It is rarely a whole odd number,
    // so the passes mix the odd sizes just below and above it. For sigma 13 this gives about
    // 26.02, hence lower 25 and upper 27.
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    // Boxes must have an odd size to be centred on a pixel; an even one would shift the picture.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    // How many of the passes take the smaller box so that the summed variance comes closest to
    // sigma squared. For sigma 13 it is -156 / -104 = 1.5, rounded to 2, so the sizes are 25, 25
    // and 27 with radii 12, 12 and 13.
    const double m =
        (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
        (-4.0 * lower - 4.0);
    const int smallerBoxes = static_cast<int>(std::lround(m));
    for (int pass = 0; pass < passes; ++pass) {
        const int size = pass < smallerBoxes ? lower : upper;
        const int radius = (size - 1) / 2;
        boxBlur(image, radius, true);
        boxBlur(image, radius, false);
    }
}

// The two background windows, side by side and centred in area.
void paintBackgroundWindows(QPainter& painter, const QRectF& area, bool light,
                            const OmbryStylePalette& style) {
    struct Pane {
        QSizeF size;
        QColor fill;
    };
    std::array<Pane, 2> panes;
    qreal spacing = 0;
    if (light) {
        panes = {Pane{{138, 88}, QColor::fromRgbF(0.87f, 0.90f, 0.94f, 0.8f)},
                 Pane{{133, 86}, QColor::fromRgbF(0.89f, 0.92f, 0.95f, 0.89f)}};
        // Negative spacing makes the panes overlap, with the second painted over the first. In
        // light the pair spans 138 + 133 - 16 = 255, in dark 140 + 133 - 17 = 256.
        spacing = -16;
    } else {
        const QColor fill = withOpacity(style.softSurface, 0.84);
        panes = {Pane{{140, 86}, fill}, Pane{{133, 84}, fill}};
        spacing = -17;
    }
    const qreal total = panes[0].size.width() + panes[1].size.width() + spacing;
    qreal x = area.center().x() - total / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Pane& pane : panes) {
        const QRectF rect(x, area.center().y() - pane.size.height() / 2.0, pane.size.width(),
                          pane.size.height());
        const QPainterPath shape = ombryContinuousRect(rect, kBackgroundWindowRadius);
        painter.fillPath(shape, pane.fill);
        if (!light) {
            const qreal inset = 0.5;
            painter.setPen(QPen(withOpacity(style.stroke, 0.6), 1));
            painter.setBrush(Qt::NoBrush);
            // Moving the outline in by half the pen width keeps the whole stroke inside the pane;
            // the radius shrinks by the same amount so the curves stay parallel.
            painter.drawPath(ombryContinuousRect(rect.adjusted(inset, inset, -inset, -inset),
                                                 kBackgroundWindowRadius - inset));
        }
        x += pane.size.width() + spacing;
    }
    painter.restore();
}

/// Letter spacing pulls joined scripts apart: tracked text keeps its
/// tracking only when it has no Arabic-script letters.
qreal trackingFor(const QString& text, qreal tracking) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Arabic) {
            return 0;
        }
    }
    return tracking;
}

QPixmap sandGrain() {
    // Loaded on the first call, which comes from painting, and shared by all previews afterwards.
    // It must not become a global, since a QPixmap needs the running application.
    static const QPixmap grain = ombryImage(QStringLiteral("OmbrySandGrain"));
    return grain;
}

} // namespace

OmbryDesktopPreview::Backdrop OmbryDesktopPreview::backdrop(bool light, BackdropMode mode,
                                                            double frost, double tintOpacity,
                                                            const QString& tintHex) {
    Backdrop layers;
    layers.light = light;
    // The light picture keeps the default values: no blur, fog, tint or grain. paintBackdrop()
    // relies on the zero blur here to draw the light panes directly.
    if (light) {
        return layers;
    }
    const double f = OmbryIntensity::clamped(frost);
    const double t = OmbryIntensity::clamped(tintOpacity);
    if (usesFrost(mode)) {
        // A radius in logical pixels; paintBackdrop() multiplies it by the screen ratio before
        // blurring.
        layers.blurRadius = OmbryIntensity::blurOpacity(f) * kMaximumBlur;
        layers.fogOpacity = OmbryIntensity::fogOpacity(f) * 0.85;
    }
    if (usesTint(mode)) {
        // The tint is set even at strength 0, with alpha 0; paintBackdrop() skips such a wash.
        layers.tint = withOpacity(OmbryColor::qColor(tintHex), t);
    }
    if (mode == BackdropMode::color && t > 0) {
        // Grain belongs to the plain colour mode and grows with the tint: a strength of 0.5 gives
        // 0.36.
        layers.grainOpacity = t * 0.72;
    }
    return layers;
}

OmbryDesktopPreview::OmbryDesktopPreview(QWidget* parent)
    : QWidget(parent), app_(&OmbryController::shared()) {
    setObjectName(QStringLiteral("desktopPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(previewHeight);
    // Most published changes (status, windows, clock) do not touch the
    // picture; repaint only for the settings its layers are made of.
    ombryOnPropertyChange(app_, this,
                          {OmbryControllerProperty::backdropMode,
                           OmbryControllerProperty::frostStrength,
                           OmbryControllerProperty::dimOpacity, OmbryControllerProperty::tintHex},
                          [this] { update(); });
    // Translated texts show up twice, in the accessible name and in the painted badge, so
    // retranslate() renews the one and repaints the other.
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryDesktopPreview::retranslate);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, qOverload<>(&QWidget::update));
    retranslate();
}

OmbryDesktopPreview::Backdrop OmbryDesktopPreview::currentBackdrop() const {
    const bool light = ombryIsLight(this);
    // app_ is a QPointer and turns null when the controller is destroyed. The preview then still
    // paints, with both strengths at zero.
    if (!app_) {
        return backdrop(light, BackdropMode::frost, 0, 0, QString());
    }
    return backdrop(light, app_->backdropMode(), app_->frostStrength(), app_->dimOpacity(),
                    app_->tintHex());
}

QSize OmbryDesktopPreview::sizeHint() const {
    return {344, previewHeight};
}

QSize OmbryDesktopPreview::minimumSizeHint() const {
    // Leaves 12 on either side of the focused window: 192 + 24 = 216.
    return {static_cast<int>(kWindowSize.width()) + 24, previewHeight};
}

void OmbryDesktopPreview::retranslate() {
    setAccessibleName(OmbryLanguagePreferences::shared().localized(
        QStringLiteral("Preview of the selected focus treatment")));
    update();
}

void OmbryDesktopPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    const Backdrop layers = currentBackdrop();
    const QPainterPath outline = ombryContinuousRect(area, kCornerRadius);

    painter.save();
    painter.setClipPath(outline);
    paintBackdrop(painter, area, layers);
    paintFocusedWindow(painter, area, layers.light);
    paintBadge(painter, area, layers.light);
    // Lifts the clip before the border is drawn, so its smoothed outer edge is not clipped a
    // second time by the same outline.
    painter.restore();

    // Half the pen width inwards, so that the 0.8 wide border lies fully within the widget.
    const qreal inset = kBorderWidth / 2.0;
    painter.setPen(QPen(ombryStyle(layers.light).stroke, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        ombryContinuousRect(area.adjusted(inset, inset, -inset, -inset), kCornerRadius - inset));
}

void OmbryDesktopPreview::paintBackdrop(QPainter& painter, const QRectF& area,
                                        const Backdrop& layers) {
    const OmbryStylePalette& style = ombryStyle(layers.light);
    const QPainterPath shape = ombryContinuousRect(area, kCornerRadius);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The gradient runs from the leading top corner to the opposite bottom corner, so it is
    // mirrored in a right-to-left interface.
    QLinearGradient gradient(rtl ? area.topRight() : area.topLeft(),
                             rtl ? area.bottomLeft() : area.bottomRight());
    gradient.setColorAt(0, layers.light ? QColor(Qt::white) : style.softSurface);
    gradient.setColorAt(1, layers.light ? style.softSurface : style.background);
    painter.fillPath(shape, gradient);

    if (layers.blurRadius <= 0) {
        paintBackgroundWindows(painter, area, layers.light, style);
    } else {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (area.size() * ratio).toSize();
        // The cached picture is reused only while radius, pixel size and ratio all match. Light
        // needs no place in this test because light layers have no blur and never get here.
        // Anything new that changes the dark panes while the program runs would have to be added.
        if (blurred_.isNull() || blurredRadius_ != layers.blurRadius || blurredSize_ != pixels ||
            blurredRatio_ != ratio) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            // Lets the panes be drawn in logical coordinates on an image of physical pixels: 344
            // by 156 at ratio 1.5 is stored as 516 by 234. It also makes drawImage() show it at
            // its logical size.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                // The inner block ends this painter before the blur reads and writes the pixels.
                QPainter windows(&image);
                paintBackgroundWindows(windows, QRectF(QPointF(0, 0), area.size()), false, style);
            }
            // The blur counts physical pixels, so a radius of 13 at ratio 2 becomes 26 and looks
            // equally soft on every screen.
            gaussianBlur(image, layers.blurRadius * ratio);
            blurred_ = image;
            blurredRadius_ = layers.blurRadius;
            blurredSize_ = pixels;
            blurredRatio_ = ratio;
        }
        painter.drawImage(area.topLeft(), blurred_);
    }

    if (layers.fogOpacity > 0) {
        // From here the order matters: fog veils the windows, the tint colours the fogged result,
        // and the grain lies on top of both.
        painter.fillPath(shape, withOpacity(style.background, layers.fogOpacity));
    }
    if (layers.tint && layers.tint->alpha() > 0) {
        painter.fillPath(shape, *layers.tint);
    }
    if (layers.grainOpacity > 0) {
        const QPixmap grain = sandGrain();
        if (!grain.isNull()) {
            painter.save();
            // Tiling fills the whole rectangle, so the rounded shape is cut by a clip, intersected
            // with the one the caller has set.
            painter.setClipPath(shape, Qt::IntersectClip);
            painter.setOpacity(std::min(1.0, layers.grainOpacity));
            painter.drawTiledPixmap(area, grain);
            painter.restore();
        }
    }
}

void OmbryDesktopPreview::paintFocusedWindow(QPainter& painter, const QRectF& area, bool light) {
    const OmbryStylePalette& style = ombryStyle(light);
    const QRectF window(area.center().x() - kWindowSize.width() / 2.0,
                        area.center().y() - kWindowSize.height() / 2.0 - kWindowLift,
                        kWindowSize.width(), kWindowSize.height());
    ombryPaintShadow(painter, window, kWindowRadius, style.shadow, light ? 12 : 13,
                     QPointF(0, light ? 7 : 8));
    painter.fillPath(ombryContinuousRect(window, kWindowRadius), style.surface);
    painter.setPen(QPen(style.stroke, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ombryContinuousRect(window.adjusted(0.5, 0.5, -0.5, -0.5), kWindowRadius));

    // Title bar: three dots, then three lines of "text".
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal lead = 13;
    // Turns a distance from the leading edge into a left coordinate. Right to left, the item's own
    // width comes off too, because QRectF wants its left side: offset 13 and width 6 start 19
    // before the right edge.
    auto x = [&](qreal offset, qreal width) {
        return rtl ? window.right() - offset - width : window.left() + offset;
    };
    const std::array<QColor, 3> dots{QColor::fromRgbF(0.98f, 0.45f, 0.42f, 0.9f),
                                     QColor::fromRgbF(0.99f, 0.76f, 0.31f, 0.9f),
                                     QColor::fromRgbF(0.38f, 0.79f, 0.45f, 0.9f)};
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < dots.size(); ++i) {
        painter.setBrush(dots[i]);
        // Steps of 10 with dots 6 wide leave gaps of 4: the dots start at 13, 23 and 33 from the
        // leading edge.
        painter.drawEllipse(
            QRectF(x(lead + static_cast<qreal>(i) * 10, 6), window.top() + 12, 6, 6));
    }
    struct Bar {
        qreal width;
        qreal height;
        qreal top;
    };
    const std::array<Bar, 3> bars{Bar{97, 5, 34}, Bar{140, 4, 50}, Bar{112, 4, 62}};
    painter.setBrush(withOpacity(style.secondary, light ? 0.22 : 0.3));
    for (const Bar& bar : bars) {
        const QRectF capsule(x(lead, bar.width), window.top() + bar.top, bar.width, bar.height);
        painter.drawRoundedRect(capsule, bar.height / 2.0, bar.height / 2.0);
    }
}

void OmbryDesktopPreview::paintBadge(QPainter& painter, const QRectF& area, bool light) {
    const OmbryStylePalette& style = ombryStyle(light);
    const QColor foreground = light ? style.accent : style.primary;
    const QColor fill = light ? style.surface : style.selected;
    const QString text = OmbryLanguagePreferences::shared().localized(QStringLiteral("YOUR FOCUS"));
    const QFont font = ombryFont(8, QFont::Bold, OmbryFontDesign::rounded, trackingFor(text, 1.2));
    const QFontMetricsF metrics(font);
    const qreal symbolSize = 9;
    const qreal gap = 4;
    const qreal textWidth = metrics.horizontalAdvance(text);
    // The badge grows with the translated text: padding 9, symbol 9, gap 4 and padding 9 make 31
    // plus the text width. The height is at least 18 and follows a taller font.
    const QSizeF badge(9 + symbolSize + gap + textWidth + 9, std::max(18.0, metrics.height() + 8));
    const QRectF rect(area.center().x() - badge.width() / 2.0,
                      area.center().y() + kBadgeOffset - badge.height() / 2.0, badge.width(),
                      badge.height());
    const qreal radius = rect.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    painter.setPen(QPen(style.stroke, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.4, 0.4, -0.4, -0.4), radius - 0.4, radius - 0.4);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Symbol and text swap sides right to left. The widths add up the same way, so the gap of 4
    // between them remains.
    const QRectF symbolRect(rtl ? rect.right() - 9 - symbolSize : rect.left() + 9,
                            rect.center().y() - symbolSize / 2.0, symbolSize, symbolSize);
    const QPixmap symbol = ombrySymbolPixmap(QStringLiteral("circle.dotted.circle.fill"),
                                             symbolSize, foreground, this);
    // Without a symbol its place stays empty and the text does not move.
    if (!symbol.isNull()) {
        painter.drawPixmap(symbolRect, symbol, QRectF(symbol.rect()));
    }
    const QRectF textRect(rtl ? rect.left() + 9 : symbolRect.right() + gap, rect.top(), textWidth,
                          rect.height());
    painter.setFont(font);
    painter.setPen(foreground);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
}
