#pragma once

// The Render extension's picture formats of one connection, read once, and
// the few conversions every Render user needs.

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <QColor>
#include <QRect>

class X11RenderFormats {
public:
    /// Reads the formats (one round trip). isAvailable() is false when the
    /// server has no Render extension.
    explicit X11RenderFormats(xcb_connection_t* connection);
    ~X11RenderFormats();
    X11RenderFormats(const X11RenderFormats&) = delete;
    X11RenderFormats& operator=(const X11RenderFormats&) = delete;

    bool isAvailable() const { return reply_ != nullptr; }

    /// The format of windows and pixmaps of visual; 0 when unknown.
    xcb_render_pictformat_t forVisual(xcb_visualid_t visual) const;
    /// The standard 32-bit ARGB, 24-bit RGB and 8-bit alpha formats.
    xcb_render_pictformat_t argb32() const { return argb32_; }
    xcb_render_pictformat_t rgb24() const { return rgb24_; }
    xcb_render_pictformat_t a8() const { return a8_; }
    /// The format of pictures on pixmaps of depth: argb32 for 32, else the
    /// format of the root visual when the screen has that depth, else of
    /// another visual of that depth (a true-colour one first), rgb24 for 24
    /// when no visual says; 0 when the server has no format of that depth. A picture whose format
    /// has another depth than its pixmap draws nothing.
    xcb_render_pictformat_t forDepth(uint8_t depth) const;
    /// Whether format holds colours directly (true colour), rather than
    /// indices into a colour map: only then can the glass be blurred and
    /// mixed without the colours falling apart.
    bool isDirect(xcb_render_pictformat_t format) const;

private:
    xcb_connection_t* connection_;
    xcb_render_query_pict_formats_reply_t* reply_ = nullptr;
    xcb_render_pictformat_t argb32_ = 0;
    xcb_render_pictformat_t rgb24_ = 0;
    xcb_render_pictformat_t a8_ = 0;
};

namespace X11Render {

/// color premultiplied by its alpha times extraAlpha, in Render's 16-bit
/// channels.
xcb_render_color_t premultiplied(const QColor& color, double extraAlpha = 1.0);

/// A 1×1 repeating picture of color (not premultiplied), for fills and masks.
xcb_render_picture_t solid(xcb_connection_t* c, const QColor& color);

/// Sets picture's transform to a uniform scale: a destination pixel at p
/// samples the source at p × factor.
void setScale(xcb_connection_t* c, xcb_render_picture_t picture, double factor);

/// Fills rect of picture with color (alpha times extraAlpha) under op.
void fill(xcb_connection_t* c, uint8_t op, xcb_render_picture_t picture, const QColor& color,
          const QRect& rect, double extraAlpha = 1.0);

} // namespace X11Render
