// Painting a full backdrop on a large screen: how much of the main thread
// one repaint takes (cpu time: building and sending the requests) and how
// long until the X server has drawn it (real time, through one round trip).
// The screen is whatever $DISPLAY is; scripts/bench-backdrop-paint runs it on
// a 7680 × 4320 Xvfb. Every layer is painted on the server, so the main
// thread's share must stay far below a frame (16 ms) whatever the size.

#include "overlay/OmbryLayerRules.h"
#include "platform/QtScheduler.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11OverlayWindows.h"
#include "platform/x11/X11SharedState.h"
#include "values/BackdropConfiguration.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Desktop {
    Desktop() {
        QString error;
        connection = X11Connection::open(QByteArray(), &error);
        if (!connection) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        const xcb_screen_t* screen = connection->screen();
        size = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        state.setCoordinates(X11Coordinates(size));
        // Something behind the backdrop to blur.
        xcb_connection_t* c = connection->get();
        behind = xcb_generate_id(c);
        const uint32_t white = screen->white_pixel;
        xcb_create_window(
            c, XCB_COPY_FROM_PARENT, behind, connection->root(), 100, 100,
            static_cast<uint16_t>(size.width() / 2), static_cast<uint16_t>(size.height() / 2), 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &white);
        xcb_map_window(c, behind);
        overlays = std::make_unique<X11OverlayWindows>(*connection, state, scheduler);
        window = overlays->createWindow(OverlayWindowKind::stationary, QRectF(size),
                                        QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0"));
    }
    void sync() const {
        xcb_connection_t* c = connection->get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    std::unique_ptr<X11Connection> connection;
    X11SharedState state;
    QtScheduler scheduler;
    QRect size;
    xcb_window_t behind = 0;
    std::unique_ptr<X11OverlayWindows> overlays;
    std::unique_ptr<OverlayWindow> window;
};

OmbryLayerStyle style(BackdropMode mode, double frost) {
    const BackdropConfiguration config(mode, QStringLiteral("#336699"), 0.4, frost,
                                       FrostTone::light, GlassDepth::frosted);
    return OmbryLayerRules::style(config, {});
}

// One full repaint per iteration, alternating two strengths so that every
// iteration really paints.
void paintBenchmark(benchmark::State& state, BackdropMode mode) {
    static Desktop desktop;
    desktop.window->applyStyle(style(mode, 0.5));
    desktop.window->orderFrontRegardless();
    desktop.sync();
    bool flip = false;
    for (auto _ : state) {
        desktop.window->applyStyle(style(mode, flip ? 0.5 : 0.55));
        desktop.sync();
        flip = !flip;
    }
    state.counters["pixels"] = static_cast<double>(desktop.size.width()) * desktop.size.height();
}

void BM_BackdropPaintFrosted(benchmark::State& state) {
    paintBenchmark(state, BackdropMode::frost);
}
void BM_BackdropPaintColor(benchmark::State& state) {
    paintBenchmark(state, BackdropMode::color);
}

} // namespace

BENCHMARK(BM_BackdropPaintFrosted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropPaintColor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
