#include "platform/x11/X11GlassRenderer.h"

#include "platform/desktop/LayerPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using LayerPainter::clamp01;
using LayerPainter::shows;
using LayerPainter::toQColor;

namespace {

constexpr char kConvolution[] = "convolution";
constexpr char kBilinear[] = "bilinear";

xcb_render_fixed_t fixed(double value) {
    return static_cast<xcb_render_fixed_t>(std::lround(value * 65536.0));
}

void setFilter(xcb_connection_t* c, xcb_render_picture_t picture, const char* name,
               const std::vector<xcb_render_fixed_t>& values = {}) {
    xcb_render_set_picture_filter(c, picture, static_cast<uint16_t>(std::strlen(name)), name,
                                  static_cast<uint32_t>(values.size()), values.data());
}

/// A binomial 5-tap kernel (σ ≈ 1) as a Render convolution of width × height.
std::vector<xcb_render_fixed_t> gaussian(bool horizontal) {
    const std::array<double, 5> taps{1 / 16.0, 4 / 16.0, 6 / 16.0, 4 / 16.0, 1 / 16.0};
    std::vector<xcb_render_fixed_t> values{fixed(horizontal ? 5 : 1), fixed(horizontal ? 1 : 5)};
    for (double tap : taps) {
        values.push_back(fixed(tap));
    }
    return values;
}

QSize halved(QSize size, int times) {
    for (int i = 0; i < times; ++i) {
        size = QSize(std::max(1, (size.width() + 1) / 2), std::max(1, (size.height() + 1) / 2));
    }
    return size;
}

/// rect grown outwards to multiples of unit, within bounds.
QRect aligned(const QRect& rect, int unit, const QRect& bounds) {
    const int x0 = rect.left() / unit * unit;
    const int y0 = rect.top() / unit * unit;
    const int x1 = (rect.right() + unit) / unit * unit;
    const int y1 = (rect.bottom() + unit) / unit * unit;
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).intersected(bounds);
}

/// The pixels of level n that cover rect of level 0.
QRect atLevel(const QRect& rect, int n, QSize levelSize) {
    const int unit = 1 << n;
    const QRect scaled(QPoint(rect.left() >> n, rect.top() >> n),
                       QPoint((rect.right() + unit) / unit - 1, (rect.bottom() + unit) / unit - 1));
    return scaled.intersected(QRect(QPoint(0, 0), levelSize));
}

} // namespace

LayerPainter::BlurStrength X11GlassRenderer::blurStrength(OmbryGlassMaterial material,
                                                          double glassAlpha) {
    LayerPainter::BlurStrength strength = LayerPainter::blurStrength(material);
    // The reach grows with the glass's opacity, as the panel's preview
    // blurs with a radius proportional to it: one halving less (half the
    // reach) for each halving of the opacity, rounded, and always at least
    // one, so that a faint glass softens fine detail instead of laying a
    // sharp copy over it.
    const double alpha = std::clamp(glassAlpha, 1.0 / 64, 1.0);
    const int fewer = static_cast<int>(std::lround(-std::log2(alpha)));
    strength.halvings = std::max(1, strength.halvings - fewer);
    if (fewer > 0) {
        strength.passes = std::min(strength.passes, 1);
    }
    return strength;
}

X11GlassRenderer::X11GlassRenderer(xcb_connection_t* connection, const X11RenderFormats& formats,
                                   xcb_window_t window, uint8_t depth, QSize size)
    : c_(connection), formats_(formats), window_(window), depth_(depth), size_(size) {
    pixmap_ = xcb_generate_id(c_);
    xcb_create_pixmap(c_, depth_, pixmap_, window_, static_cast<uint16_t>(size_.width()),
                      static_cast<uint16_t>(size_.height()));
    result_ = xcb_generate_id(c_);
    xcb_render_create_picture(c_, result_, pixmap_, formats_.forDepth(depth_), 0, nullptr);
    levels_.reserve(8);
}

X11GlassRenderer::~X11GlassRenderer() {
    freeCornerMasks();
    for (Level& level : levels_) {
        freeLevel(level);
    }
    freeLevel(scratch_);
    if (grain_ != 0) {
        xcb_render_free_picture(c_, grain_);
        xcb_free_pixmap(c_, grainPixmap_);
    }
    xcb_render_free_picture(c_, result_);
    xcb_free_pixmap(c_, pixmap_);
}

X11GlassRenderer::Level X11GlassRenderer::makeLevel(QSize size) {
    Level level;
    level.size = size;
    level.pixmap = xcb_generate_id(c_);
    xcb_create_pixmap(c_, depth_, level.pixmap, window_, static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(size.height()));
    const xcb_render_pictformat_t format = formats_.forDepth(depth_);
    // Sampling outside the picture repeats its edge, so the borders of the
    // blur do not darken.
    const uint32_t pad = XCB_RENDER_REPEAT_PAD;
    auto picture = [&](bool padded) {
        const xcb_render_picture_t p = xcb_generate_id(c_);
        xcb_render_create_picture(c_, p, level.pixmap, format, padded ? XCB_RENDER_CP_REPEAT : 0,
                                  padded ? &pad : nullptr);
        return p;
    };
    level.target = picture(false);
    level.down = picture(true);
    X11Render::setScale(c_, level.down, 2.0);
    setFilter(c_, level.down, kBilinear);
    level.up = picture(true);
    X11Render::setScale(c_, level.up, 0.5);
    setFilter(c_, level.up, kBilinear);
    level.blurRow = picture(true);
    setFilter(c_, level.blurRow, kConvolution, gaussian(true));
    level.blurColumn = picture(true);
    setFilter(c_, level.blurColumn, kConvolution, gaussian(false));
    return level;
}

void X11GlassRenderer::freeLevel(Level& level) {
    for (xcb_render_picture_t p :
         {level.target, level.down, level.up, level.blurRow, level.blurColumn}) {
        if (p != 0) {
            xcb_render_free_picture(c_, p);
        }
    }
    if (level.pixmap != XCB_PIXMAP_NONE) {
        xcb_free_pixmap(c_, level.pixmap);
    }
    level = Level{};
}

X11GlassRenderer::Level& X11GlassRenderer::level(int n) {
    while (static_cast<int>(levels_.size()) <= n) {
        const int next = static_cast<int>(levels_.size());
        levels_.push_back(makeLevel(halved(size_, next)));
    }
    return levels_[static_cast<size_t>(n)];
}

bool X11GlassRenderer::needsBehind(const OmbryLayerStyle& style, OmbryGlassSource source,
                                   bool translucent) {
    if (source != OmbryGlassSource::ownBlur && source != OmbryGlassSource::snapshot) {
        return false;
    }
    // An opaque window shows what lies behind even where the glass does not.
    return !translucent || shows(style.glass);
}

void X11GlassRenderer::blur(int halvings, int passes, const QRect& from) {
    auto copy = [this](xcb_render_picture_t source, const Level& into, const QRect& area) {
        if (area.isEmpty()) {
            return;
        }
        xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, source, 0, into.target,
                             static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()), 0, 0,
                             static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                             static_cast<uint16_t>(area.width()),
                             static_cast<uint16_t>(area.height()));
    };
    // Each halving averages 2 × 2 pixels exactly (bilinear at half scale).
    for (int n = 1; n <= halvings; ++n) {
        copy(level(n - 1).down, level(n), atLevel(from, n, level(n).size));
    }
    Level& smallest = level(halvings);
    if (scratch_.size != smallest.size) {
        freeLevel(scratch_);
        scratch_ = makeLevel(smallest.size);
    }
    const QRect small = atLevel(from, halvings, smallest.size);
    for (int pass = 0; pass < passes; ++pass) {
        copy(smallest.blurRow, scratch_, small);
        copy(scratch_.blurColumn, smallest, small);
    }
    // Doubling back step by step keeps the result smooth; the last step,
    // into the window, is the caller's, which fades the blur in. Each step
    // covers all of from, not only what is shown: a doubling samples one
    // pixel beyond what it writes, and that pixel must hold the doubled blur
    // as a full repaint leaves it, never the halved image it replaces (which
    // would draw a seam along the border of the shown part). Only the border of from is
    // computed from stale neighbours, and the caller keeps what it shows
    // far enough inside it.
    for (int n = halvings; n > 1; --n) {
        copy(level(n).up, level(n - 1), atLevel(from, n - 1, level(n - 1).size));
    }
}

xcb_render_picture_t X11GlassRenderer::grainPicture() {
    if (grain_ != 0) {
        return grain_;
    }
    const QImage& tile = LayerPainter::grainTile();
    grainPixmap_ = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 32, grainPixmap_, window_, static_cast<uint16_t>(tile.width()),
                      static_cast<uint16_t>(tile.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c_);
    xcb_create_gc(c_, gc, grainPixmap_, 0, nullptr);
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, grainPixmap_, gc,
                  static_cast<uint16_t>(tile.width()), static_cast<uint16_t>(tile.height()), 0, 0,
                  0, 32, static_cast<uint32_t>(tile.sizeInBytes()), tile.constBits());
    xcb_free_gc(c_, gc);
    grain_ = xcb_generate_id(c_);
    const uint32_t repeat = XCB_RENDER_REPEAT_NORMAL;
    xcb_render_create_picture(c_, grain_, grainPixmap_, formats_.argb32(), XCB_RENDER_CP_REPEAT,
                              &repeat);
    return grain_;
}

QRect X11GlassRenderer::paint(const OmbryLayerStyle& style, OmbryGlassSource source,
                              bool translucent, const ComposeBehind& composeBehind,
                              const QRect& dirty, bool behindChanged) {
    const QRect all(QPoint(0, 0), size_);
    const QRect changed = dirty.isNull() ? all : dirty.intersected(all);
    if (changed.isEmpty()) {
        return QRect();
    }
    const bool dark = LayerPainter::glassIsDark(style);
    const bool glass = shows(style.glass);
    const double glassAlpha = clamp01(style.glass.alpha);
    const bool behind = needsBehind(style, source, translucent) && composeBehind;
    const bool blurred = glass && behind;

    // A blurred pixel depends on what lies within the blur's reach of it:
    // what changed spreads that far (out), and is computed from twice as
    // far (in).
    QRect out = changed;
    QRect in = changed;
    const LayerPainter::BlurStrength strength = blurStrength(style.glassMaterial, glassAlpha);
    // The blur's levels still hold what the last paint made of what lies
    // behind: only the steps after the blur are done again, where asked.
    const bool reuse = !behindChanged && blurred && lastStrength_.halvings == strength.halvings &&
                       lastStrength_.passes == strength.passes;
    if (blurred && !reuse) {
        const int unit = 1 << strength.halvings;
        const int reach = unit * (4 * strength.passes + 4);
        out = aligned(changed.adjusted(-reach, -reach, reach, reach), unit, all);
        in = aligned(out.adjusted(-reach, -reach, reach, reach), unit, all);
    }
    auto composite = [this](uint8_t op, xcb_render_picture_t from, xcb_render_picture_t mask,
                            const QRect& area) {
        xcb_render_composite(c_, op, from, mask, result_, static_cast<int16_t>(area.x()),
                             static_cast<int16_t>(area.y()), static_cast<int16_t>(area.x()),
                             static_cast<int16_t>(area.y()), static_cast<int16_t>(area.x()),
                             static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                             static_cast<uint16_t>(area.height()));
    };

    // What the glass stands on.
    if (behind && !reuse) {
        composeBehind(level(0).target, in);
    }
    if (behind && !translucent) {
        composite(XCB_RENDER_PICT_OP_SRC, level(0).target, 0, out);
    } else if (translucent) {
        X11Render::fill(c_, XCB_RENDER_PICT_OP_SRC, result_, QColor(0, 0, 0, 0), out);
    } else {
        X11Render::fill(c_, XCB_RENDER_PICT_OP_SRC, result_,
                        LayerPainter::glassColor(style.glassMaterial, dark), out);
    }

    if (glass) {
        if (blurred) {
            if (!reuse) {
                blur(strength.halvings, strength.passes, in);
                lastStrength_ = strength;
            }
            // The blur faded in by the glass alpha: over the sharp image on
            // an opaque window, alone on a translucent one (the compositor
            // shows the sharp windows through the rest).
            const xcb_render_picture_t fade =
                X11Render::solid(c_, QColor::fromRgbF(0, 0, 0, static_cast<float>(glassAlpha)));
            composite(translucent ? XCB_RENDER_PICT_OP_SRC : XCB_RENDER_PICT_OP_OVER, level(1).up,
                      fade, out);
            xcb_render_free_picture(c_, fade);
        }
        if (source != OmbryGlassSource::flat) {
            X11Render::fill(c_, XCB_RENDER_PICT_OP_OVER, result_,
                            LayerPainter::materialTint(style.glassMaterial, dark), out, glassAlpha);
        }
    }

    for (const OmbryLayerStyle::Layer* layer : {&style.frostMist, &style.tint}) {
        if (shows(*layer) && layer->background) {
            X11Render::fill(c_, XCB_RENDER_PICT_OP_OVER, result_, toQColor(*layer->background), out,
                            clamp01(layer->alpha));
        }
    }
    if (shows(style.sandGrain)) {
        const double alpha = clamp01(style.sandGrain.alpha);
        const xcb_render_picture_t mask =
            X11Render::solid(c_, QColor::fromRgbF(0, 0, 0, static_cast<float>(alpha)));
        composite(XCB_RENDER_PICT_OP_OVER, grainPicture(), mask, out);
        xcb_render_free_picture(c_, mask);
        if (style.sandGrain.background) {
            X11Render::fill(c_, XCB_RENDER_PICT_OP_OVER, result_,
                            toQColor(*style.sandGrain.background), out, alpha);
        }
    }
    maskCorners(out);
    return out;
}

QList<QRect> X11GlassRenderer::setHoleCorners(const QList<QRect>& holes, int radius) {
    QList<QRect> squares;
    QList<int> kinds;
    const QRect all(QPoint(0, 0), size_);
    if (depth_ == 32) {
        for (const QRect& hole : holes) {
            const int r = std::clamp(radius, 0, std::min(hole.width(), hole.height()) / 2);
            if (r <= 0) {
                continue;
            }
            const QPoint corners[4] = {hole.topLeft(), QPoint(hole.right() + 1 - r, hole.top()),
                                       QPoint(hole.left(), hole.bottom() + 1 - r),
                                       QPoint(hole.right() + 1 - r, hole.bottom() + 1 - r)};
            for (int kind = 0; kind < 4; ++kind) {
                const QRect square(corners[kind], QSize(r, r));
                if (square.intersects(all)) {
                    squares.append(square);
                    kinds.append(kind);
                }
            }
        }
        if (!squares.isEmpty() && radius != cornerRadius_) {
            freeCornerMasks();
            cornerRadius_ = radius;
        }
    }
    // A square that stays needs nothing; one that goes or comes is painted
    // again (and masked, if it came).
    QList<QRect> changed;
    for (const QRect& square : cornerSquares_) {
        if (!squares.contains(square)) {
            changed.append(square);
        }
    }
    for (const QRect& square : squares) {
        if (!cornerSquares_.contains(square)) {
            changed.append(square);
        }
    }
    cornerSquares_ = squares;
    cornerKinds_ = kinds;
    return changed;
}

void X11GlassRenderer::freeCornerMasks() {
    for (xcb_render_picture_t& mask : cornerMasks_) {
        if (mask != 0) {
            xcb_render_free_picture(c_, mask);
            mask = 0;
        }
    }
}

xcb_render_picture_t X11GlassRenderer::cornerMask(int corner) {
    xcb_render_picture_t& mask = cornerMasks_[static_cast<size_t>(corner)];
    if (mask != 0) {
        return mask;
    }
    // How much of each pixel lies inside the hole (4 × 4 samples): the
    // circle's centre is the square's inner corner.
    const int r = cornerRadius_;
    const double cx = (corner == 0 || corner == 2) ? r : 0;
    const double cy = (corner == 0 || corner == 1) ? r : 0;
    const int stride = (r + 3) / 4 * 4;
    std::vector<uint8_t> alpha(static_cast<size_t>(stride) * static_cast<size_t>(r), 0);
    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x + (sx + 0.5) / 4 - cx;
                    const double dy = y + (sy + 0.5) / 4 - cy;
                    inside += dx * dx + dy * dy <= double(r) * r ? 1 : 0;
                }
            }
            alpha[static_cast<size_t>(y * stride + x)] = static_cast<uint8_t>(inside * 255 / 16);
        }
    }
    const xcb_pixmap_t pixmap = xcb_generate_id(c_);
    xcb_create_pixmap(c_, 8, pixmap, window_, static_cast<uint16_t>(r), static_cast<uint16_t>(r));
    const xcb_gcontext_t gc = xcb_generate_id(c_);
    xcb_create_gc(c_, gc, pixmap, 0, nullptr);
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<uint16_t>(r),
                  static_cast<uint16_t>(r), 0, 0, 0, 8, static_cast<uint32_t>(alpha.size()),
                  alpha.data());
    xcb_free_gc(c_, gc);
    mask = xcb_generate_id(c_);
    xcb_render_create_picture(c_, mask, pixmap, formats_.a8(), 0, nullptr);
    xcb_free_pixmap(c_, pixmap); // the picture keeps it
    return mask;
}

void X11GlassRenderer::maskCorners(const QRect& area) {
    for (qsizetype i = 0; i < cornerSquares_.size(); ++i) {
        const QRect& square = cornerSquares_[i];
        const QRect part = square & area;
        if (part.isEmpty()) {
            continue;
        }
        // Out-reverse: what is painted keeps the share outside the hole.
        xcb_render_composite(c_, XCB_RENDER_PICT_OP_OUT_REVERSE, cornerMask(cornerKinds_[i]), 0,
                             result_, static_cast<int16_t>(part.x() - square.x()),
                             static_cast<int16_t>(part.y() - square.y()), 0, 0,
                             static_cast<int16_t>(part.x()), static_cast<int16_t>(part.y()),
                             static_cast<uint16_t>(part.width()),
                             static_cast<uint16_t>(part.height()));
    }
}
