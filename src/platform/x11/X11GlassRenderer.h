#pragma once

// Paints one backdrop window's layers on the server with Render, into the
// pixmap that is the window's background: what lies behind (when the glass
// needs it), blurred by successive halvings, a small Gaussian and bilinear
// doublings back; then the material's tint, the mist, the tint and the
// grain. Nothing of screen size crosses the connection, and only the part
// that changed is painted again. Two full-size pixmaps per window (what
// lies behind, and the result) plus the small blur levels.

#include "platform/OmbryGlassSource.h"
#include "platform/OmbryLayerStyle.h"
#include "platform/desktop/LayerPainter.h"
#include "platform/x11/X11RenderFormats.h"

#include <xcb/xcb.h>

#include <QList>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class X11GlassRenderer {
public:
    /// Composes what lies behind the window into a picture whose origin is
    /// the window's top-left corner, at least within clip.
    using ComposeBehind = std::function<void(xcb_render_picture_t target, const QRect& clip)>;

    /// window: the backdrop window (pixmaps are made on its screen); depth:
    /// its depth (32 when translucent).
    X11GlassRenderer(xcb_connection_t* connection, const X11RenderFormats& formats,
                     xcb_window_t window, uint8_t depth, QSize size);
    ~X11GlassRenderer();
    X11GlassRenderer(const X11GlassRenderer&) = delete;
    X11GlassRenderer& operator=(const X11GlassRenderer&) = delete;

    /// The pixmap painted into: the window's background.
    xcb_pixmap_t pixmap() const { return pixmap_; }

    /// Whether painting style from source needs the picture of what lies
    /// behind the window.
    static bool needsBehind(const OmbryLayerStyle& style, OmbryGlassSource source,
                            bool translucent);

    /// How far the glass of material blurs at glassAlpha (the glass layer's
    /// opacity, which grows with the strength): the material's own reach at
    /// full opacity, less as it fades, never less than one halving.
    static LayerPainter::BlurStrength blurStrength(OmbryGlassMaterial material, double glassAlpha);

    /// Paints style where dirty (window coordinates; a null rectangle:
    /// everywhere) may look different now, and returns the part of the
    /// pixmap that was painted (dirty widened by the blur's reach).
    /// composeBehind is called when needsBehind() holds.
    /// behindChanged false: what lies behind is as at the last paint (only
    /// the hole corners moved, say), so the blur is not computed again and
    /// nothing is widened; ignored when the last paint blurred differently.
    QRect paint(const OmbryLayerStyle& style, OmbryGlassSource source, bool translucent,
                const ComposeBehind& composeBehind, const QRect& dirty = QRect(),
                bool behindChanged = true);

    /// The rounded corners of holes cut into a translucent window (depth
    /// 32): every paint scales the pixels of each hole's corner squares by
    /// how much of each lies outside the hole's rounded outline, so that the
    /// cut's edge is smooth where the window's shape can only be square.
    /// Returns the corner squares that differ from before, to be painted
    /// again (window coordinates). Without translucency: nothing.
    QList<QRect> setHoleCorners(const QList<QRect>& holes, int radius);
    /// The corner squares of the holes last set, each square.
    const QList<QRect>& holeCornerSquares() const { return cornerSquares_; }

private:
    struct Level {
        QSize size;
        xcb_pixmap_t pixmap = XCB_PIXMAP_NONE;
        xcb_render_picture_t target = 0;  ///< identity, for drawing into
        xcb_render_picture_t down = 0;    ///< samples at twice the scale
        xcb_render_picture_t up = 0;      ///< samples at half the scale
        xcb_render_picture_t blurRow = 0; ///< horizontal Gaussian
        xcb_render_picture_t blurColumn = 0;
    };

    /// Level 0 holds what lies behind at full size; level n is 1/2ⁿ of it.
    Level& level(int n);
    Level makeLevel(QSize size);
    void freeLevel(Level& level);
    /// Blurs level 0 within from into level 1 (level-0 coordinates, aligned
    /// to 2^halvings); exact, as a full repaint would leave it, except
    /// within the blur's reach of from's border.
    void blur(int halvings, int passes, const QRect& from);
    xcb_render_picture_t grainPicture();
    /// The coverage of one corner (0 top left, 1 top right, 2 bottom left,
    /// 3 bottom right) of a rounded hole of radius cornerRadius_, as alpha.
    xcb_render_picture_t cornerMask(int corner);
    void freeCornerMasks();
    /// Scales the painted pixels within area of every corner square.
    void maskCorners(const QRect& area);

    xcb_connection_t* c_;
    const X11RenderFormats& formats_;
    xcb_window_t window_;
    uint8_t depth_;
    QSize size_;
    xcb_pixmap_t pixmap_ = XCB_PIXMAP_NONE;
    xcb_render_picture_t result_ = 0;
    std::vector<Level> levels_;
    /// Scratch of the smallest level in use, for the two Gaussian passes.
    Level scratch_;
    xcb_render_picture_t grain_ = 0;
    xcb_pixmap_t grainPixmap_ = XCB_PIXMAP_NONE;
    /// How the last paint blurred; halvings 0: nothing blurred yet.
    LayerPainter::BlurStrength lastStrength_{0, 0};
    int cornerRadius_ = 0;
    QList<QRect> cornerSquares_;
    QList<int> cornerKinds_;
    std::array<xcb_render_picture_t, 4> cornerMasks_{};
};
