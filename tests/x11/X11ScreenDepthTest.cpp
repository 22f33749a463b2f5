// The backdrop on screens of other depths than 24, each on an Xvfb of its
// own: at depth 16 the glass is blurred in the screen's own format and shows
// the window behind it; at depth 8 (colours indexed through a colour map)
// the glass is a flat sheet, and says so. Neither paints black.
#include "overlay/OmbryLayerRules.h"
#include "platform/QtScheduler.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11OverlayWindows.h"
#include "platform/x11/X11RenderFormats.h"
#include "platform/x11/X11SharedState.h"
#include "values/BackdropConfiguration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/prctl.h>

namespace {

// One row of the parameter table at the end. The depth goes into the server's screen argument, and
// the other two fields choose which expectations the test body applies.
struct DepthCase {
    int depth;
    // Also decides two further checks: a flat glass must come with a format that is not direct and
    // with a reason that mentions the colour map; another source must have neither.
    OmbryGlassSource glass;
    /// Whether the red window behind tints the glass (a blurred glass), or
    /// the glass is the same light sheet over it (a flat one).
    bool showsBehind;
};

// An X server's screen depth is fixed when it starts, so each parameter gets a fresh server in
// SetUp instead of one shared by the suite. DISPLAY points at that server while the test runs.
class X11ScreenDepthTest : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            GTEST_SKIP() << "Xvfb is not available";
        }
        // Runs in the child before Xvfb is executed: the kernel then sends it SIGTERM when its
        // parent dies, so a crashed test leaves no server behind.
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        const QString screen = QStringLiteral("1024x768x%1").arg(GetParam().depth);
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp",
                               "-noreset", "+extension", "Composite"});
        ASSERT_TRUE(server_.waitForStarted(10000));
        QByteArray out;
        // With -displayfd 1 the server writes its display number and a newline to standard output
        // once it accepts clients. The newline marks the number as complete; the wait is about 20
        // s at most (200 × 100 ms).
        for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
            server_.waitForReadyRead(100);
            out += server_.readAllStandardOutput();
        }
        ASSERT_FALSE(out.trimmed().isEmpty()) << "Xvfb did not start at this depth";
        savedDisplay_ = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":" + out.trimmed());
        QString error;
        client_ = X11Connection::open(QByteArray(), &error);
        ASSERT_NE(client_, nullptr) << qPrintable(error);
        c_ = client_->get();
        // With a primary monitor of 1024 × 768 at the origin, the panel's screen rectangle (0, 0,
        // 1024, 768) is the whole root window: its top is 768 - 0 - 768 = 0.
        state_.setCoordinates(X11Coordinates(QRect(0, 0, 1024, 768)));
    }

    void TearDown() override {
        // The connection closes before its server is killed. A skipped test never started a
        // server, so there is nothing to kill and DISPLAY was not changed.
        client_.reset();
        if (server_.state() == QProcess::Running) {
            server_.kill();
            server_.waitForFinished(5000);
            qputenv("DISPLAY", savedDisplay_);
        }
    }

    // The server handles one connection's requests in order, so once this reply is here,
    // everything sent earlier on c_ has been processed.
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    /// The screen's pixel value of an exact colour (16-bit channels).
    uint32_t allocate(uint16_t red, uint16_t green, uint16_t blue) {
        // The server chooses the pixel: an index into the colour map at depth 8, packed channel
        // bits at depth 16. A failed allocation is recorded and yields 0.
        xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(
            c_, xcb_alloc_color(c_, client_->screen()->default_colormap, red, green, blue),
            nullptr);
        EXPECT_NE(reply, nullptr);
        const uint32_t pixel = reply != nullptr ? reply->pixel : 0;
        std::free(reply);
        return pixel;
    }

    /// The colour the screen shows at x, y, 8 bits a channel, whatever its
    /// depth: looked up in the default colour map.
    QColor pixelAt(int x, int y) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            c_,
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, client_->root(), static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, 1, ~0u),
            nullptr);
        if (image == nullptr) {
            // An invalid colour has channels of 0, so a failed read also fails the brightness
            // checks.
            return {};
        }
        const uint8_t* data = xcb_get_image_data(image);
        uint32_t value = 0;
        // The pixel's bytes are joined lowest first: at depth 16, bytes 00 and F8 become 0xF800.
        switch (GetParam().depth) {
        case 8:
            value = data[0];
            break;
        case 16:
            value = static_cast<uint32_t>(data[0] | (data[1] << 8));
            break;
        default:
            value = static_cast<uint32_t>(data[0] | (data[1] << 8) | (data[2] << 16));
            break;
        }
        std::free(image);
        xcb_query_colors_reply_t* colors = xcb_query_colors_reply(
            c_, xcb_query_colors(c_, client_->screen()->default_colormap, 1, &value), nullptr);
        if (colors == nullptr || xcb_query_colors_colors_length(colors) < 1) {
            std::free(colors);
            return {};
        }
        // Copied out because the colours lie inside the reply freed next. Channels have 16 bits,
        // so 0xffff becomes 255 after the shift by 8.
        const xcb_rgb_t rgb = xcb_query_colors_colors(colors)[0];
        std::free(colors);
        return QColor(rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8);
    }

    QProcess server_;
    QByteArray savedDisplay_;
    std::unique_ptr<X11Connection> client_;
    xcb_connection_t* c_ = nullptr;
    X11SharedState state_;
};

TEST_P(X11ScreenDepthTest, TheGlassIsPaintedInTheScreensFormatOrFlatNeverBlack) {
    const DepthCase& depth = GetParam();
    ASSERT_EQ(client_->screen()->root_depth, depth.depth);

    // The format of pictures at the screen's depth has that very depth.
    const X11RenderFormats formats(c_);
    ASSERT_TRUE(formats.isAvailable());
    const xcb_render_pictformat_t format = formats.forDepth(client_->screen()->root_depth);
    ASSERT_NE(format, 0u);
    xcb_render_query_pict_formats_reply_t* all =
        xcb_render_query_pict_formats_reply(c_, xcb_render_query_pict_formats(c_), nullptr);
    ASSERT_NE(all, nullptr);
    int formatDepth = 0;
    // The depth stays 0 if the server does not list the chosen format, which fails the comparison
    // below.
    for (auto it = xcb_render_query_pict_formats_formats_iterator(all); it.rem != 0;
         xcb_render_pictforminfo_next(&it)) {
        if (it.data->id == format) {
            formatDepth = it.data->depth;
        }
    }
    std::free(all);
    EXPECT_EQ(formatDepth, depth.depth);
    EXPECT_EQ(formats.isDirect(format), depth.glass != OmbryGlassSource::flat);

    // A red window behind a frosted backdrop over the whole screen.
    const xcb_window_t red = xcb_generate_id(c_);
    const uint32_t redPixel = allocate(0xffff, 0, 0);
    // The server paints the background pixel itself when the window maps, so no drawing or
    // exposure handling is needed. The window covers x 100 to 699 and y 100 to 499.
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, red, client_->root(), 100, 100, 600, 400, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                      &redPixel);
    xcb_map_window(c_, red);
    sync();
    // Proves the red is on screen before the backdrop covers it; otherwise a missing tint later
    // could be the window's fault.
    ASSERT_EQ(pixelAt(300, 300), QColor(255, 0, 0));

    QtScheduler scheduler;
    X11OverlayWindows overlays(*client_, state_, scheduler);
    EXPECT_EQ(overlays.glassSource(), depth.glass);
    // status says why on a line of its own; the snapshot has nothing to explain.
    EXPECT_EQ(overlays.flatGlassReason().contains(QStringLiteral("colour map")),
              depth.glass == OmbryGlassSource::flat)
        << overlays.flatGlassReason().toStdString();
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1024, 768), "ULVENOR_OMBRY_BACKDROP_0_0");
    const BackdropConfiguration config(BackdropMode::frost, QStringLiteral("#336699"), 0, 0.55,
                                       FrostTone::light, GlassDepth::frosted);
    panel->applyStyle(
        OmbryLayerRules::style(config, {OmbryAppearanceMode::light, OmbryColorScheme::light}));
    panel->orderFrontRegardless();
    QElapsedTimer waited;
    waited.start();
    // Runs for the full second, serving both X events and Qt's own, since the glass may need
    // several rounds of replies and timers before it is finished.
    while (waited.elapsed() < 1000) {
        client_->dispatchPendingEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    sync();

    const QColor overRed = pixelAt(300, 300);
    // Right of and below the red window, so only the bare root lies behind this point.
    const QColor overDesktop = pixelAt(900, 700);
    std::printf("depth %d: %s over the red window, %s over the desktop\n", depth.depth,
                qPrintable(overRed.name()), qPrintable(overDesktop.name()));
    // The three channels sum to 765 at most; black gives 0, and 300 means an average of 100 a
    // channel.
    EXPECT_GT(overRed.red() + overRed.green() + overRed.blue(), 300) << "the glass is dark";
    EXPECT_GT(overDesktop.red() + overDesktop.green() + overDesktop.blue(), 300)
        << "the glass is dark";
    if (depth.showsBehind) {
        // A neutral grey has equal red and green, so a clear surplus of red can only come from the
        // window behind.
        EXPECT_GE(overRed.red() - overRed.green(), 12) << "the red window does not show through";
    } else {
        EXPECT_EQ(overRed, overDesktop) << "a flat sheet is the same everywhere";
    }
    panel->close();
}

INSTANTIATE_TEST_SUITE_P(Depths, X11ScreenDepthTest,
                         ::testing::Values(DepthCase{16, OmbryGlassSource::snapshot, true},
                                           DepthCase{8, OmbryGlassSource::flat, false}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                             // Gives the readable test name suffixes Depth16 and Depth8.
                             return "Depth" + std::to_string(info.param.depth);
                         });

} // namespace
