/*
 * Reads the Render extension's picture formats once and answers later lookups from that stored
 * reply, then offers small helpers that convert colours, scales and rectangles to Render's number
 * formats. The constructor fills reply_ and the three standard formats; when the extension or the
 * reply is missing they stay null and 0, and the lookups answer 0 or false. The X11Render
 * functions keep no state and only queue requests on the connection they are given.
 */
#include "platform/x11/X11RenderFormats.h"

#include <xcb/xcb_renderutil.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

X11RenderFormats::X11RenderFormats(xcb_connection_t* connection) : connection_(connection) {
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
    if (render == nullptr || !render->present) {
        return;
    }
    // Render expects a client to announce its version before it makes other requests. The answer
    // itself is not used, so it is freed at once.
    std::free(xcb_render_query_version_reply(connection,
                                             xcb_render_query_version(connection, 0, 11), nullptr));
    reply_ = xcb_render_query_pict_formats_reply(
        connection, xcb_render_query_pict_formats(connection), nullptr);
    if (reply_ == nullptr) {
        return;
    }
    // The returned info points into reply_, so only its id is kept; 0 stands for a format the
    // server does not list.
    auto standard = [this](xcb_pict_standard_t which) {
        const xcb_render_pictforminfo_t* info = xcb_render_util_find_standard_format(reply_, which);
        return info != nullptr ? info->id : xcb_render_pictformat_t(0);
    };
    argb32_ = standard(XCB_PICT_STANDARD_ARGB_32);
    rgb24_ = standard(XCB_PICT_STANDARD_RGB_24);
    a8_ = standard(XCB_PICT_STANDARD_A_8);
}

X11RenderFormats::~X11RenderFormats() {
    std::free(reply_);
}

// Tries the sources from most to least specific: the standard format for 32, a root visual of this
// depth, any visual of this depth, and last the standard 24-bit format. Without a reply every step
// yields 0, and so does the result.
xcb_render_pictformat_t X11RenderFormats::forDepth(uint8_t depth) const {
    if (depth == 32) {
        return argb32_;
    }
    // The root visual's first: the backdrop's windows of this depth are made
    // with it (another visual of the same depth, a true-colour one on an
    // indexed screen, would read the same pixels differently).
    for (auto root = xcb_setup_roots_iterator(xcb_get_setup(connection_)); root.rem != 0;
         xcb_screen_next(&root)) {
        if (root.data->root_depth == depth) {
            if (const xcb_render_pictformat_t format = forVisual(root.data->root_visual)) {
                return format;
            }
        }
    }
    xcb_render_pictformat_t found = 0;
    if (reply_ != nullptr) {
        for (auto screen = xcb_render_query_pict_formats_screens_iterator(reply_); screen.rem != 0;
             xcb_render_pictscreen_next(&screen)) {
            for (auto d = xcb_render_pictscreen_depths_iterator(screen.data); d.rem != 0;
                 xcb_render_pictdepth_next(&d)) {
                if (d.data->depth != depth) {
                    continue;
                }
                for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem != 0;
                     xcb_render_pictvisual_next(&v)) {
                    // The first direct format ends the search. An indexed one is only remembered,
                    // and used when no screen offers a direct format of this depth.
                    if (isDirect(v.data->format)) {
                        return v.data->format;
                    }
                    if (found == 0) {
                        found = v.data->format;
                    }
                }
            }
        }
    }
    if (found == 0 && depth == 24) {
        return rgb24_;
    }
    return found;
}

// Formats are identified by id alone, so the type has to be looked up in the reply's list; an
// unknown id counts as not direct.
bool X11RenderFormats::isDirect(xcb_render_pictformat_t format) const {
    if (reply_ == nullptr || format == 0) {
        return false;
    }
    for (auto info = xcb_render_query_pict_formats_formats_iterator(reply_); info.rem != 0;
         xcb_render_pictforminfo_next(&info)) {
        if (info.data->id == format) {
            return info.data->type == XCB_RENDER_PICT_TYPE_DIRECT;
        }
    }
    return false;
}

xcb_render_pictformat_t X11RenderFormats::forVisual(xcb_visualid_t visual) const {
    if (reply_ == nullptr) {
        return 0;
    }
    const xcb_render_pictvisual_t* found = xcb_render_util_find_visual_format(reply_, visual);
    return found != nullptr ? found->format : 0;
}

namespace X11Render {

namespace {

uint16_t channel(double value) {
    return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0, 1.0) * 0xffff));
}

// Render's fixed-point numbers have 16 fraction bits: 1.0 becomes 65536 and 0.5 becomes 32768.
xcb_render_fixed_t fixed(double value) {
    return static_cast<xcb_render_fixed_t>(std::lround(value * 65536.0));
}

} // namespace

// Opaque red at half alpha with extraAlpha 0.5 has a combined alpha of about 0.25, so red and
// alpha both come out near 16384 and green and blue at 0.
xcb_render_color_t premultiplied(const QColor& color, double extraAlpha) {
    const double alpha = std::clamp(color.alphaF() * extraAlpha, 0.0, 1.0);
    return {channel(color.redF() * alpha), channel(color.greenF() * alpha),
            channel(color.blueF() * alpha), channel(alpha)};
}

// The picture belongs to the caller, who has to free it on the server.
xcb_render_picture_t solid(xcb_connection_t* c, const QColor& color) {
    const xcb_render_picture_t picture = xcb_generate_id(c);
    xcb_render_create_solid_fill(c, picture, premultiplied(color));
    return picture;
}

void setScale(xcb_connection_t* c, xcb_render_picture_t picture, double factor) {
    // The matrix is given row by row; the last element stays 1 so that the scaled coordinates are
    // not divided again. A factor of 2 makes destination pixel 10 sample source pixel 20, which
    // halves the picture.
    const xcb_render_transform_t transform{fixed(factor), 0, 0, 0, fixed(factor), 0, 0, 0,
                                           fixed(1)};
    xcb_render_set_picture_transform(c, picture, transform);
}

void fill(xcb_connection_t* c, uint8_t op, xcb_render_picture_t picture, const QColor& color,
          const QRect& rect, double extraAlpha) {
    // A negative size must not reach the casts below: a width of -1 would turn into 65535.
    if (rect.isEmpty()) {
        return;
    }
    const xcb_rectangle_t area{static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                               static_cast<uint16_t>(rect.width()),
                               static_cast<uint16_t>(rect.height())};
    xcb_render_fill_rectangles(c, op, picture, premultiplied(color, extraAlpha), 1, &area);
}

} // namespace X11Render
