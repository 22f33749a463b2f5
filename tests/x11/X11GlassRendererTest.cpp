// The glass renderer against a real X server (Xvfb, started per suite):
// what a repaint of a changed area leaves must be exactly what a repaint of
// everything leaves, at every depth and strength, on opaque and translucent
// windows; and the glass softens fine detail more as the strength grows.
#include "platform/x11/X11GlassRenderer.h"
#include "overlay/OmbryLayerRules.h"
#include "platform/x11/X11RenderFormats.h"
#include "values/BackdropConfiguration.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

namespace {

OmbryLayerStyle frostStyle(GlassDepth depth, double strength) {
    const BackdropConfiguration config(BackdropMode::frost, QStringLiteral("#336699"), 0, strength,
                                       FrostTone::light, depth);
    return OmbryLayerRules::style(config, {OmbryAppearanceMode::light, OmbryColorScheme::light});
}

class X11GlassRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            return;
        }
        server = new QProcess();
        server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp",
                               "-noreset", "+extension", "Composite"});
        if (!server->waitForStarted(10000)) {
            return;
        }
        QByteArray out;
        for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
            server->waitForReadyRead(100);
            out += server->readAllStandardOutput();
        }
        display = ":" + out.trimmed();
    }
    static void TearDownTestSuite() {
        if (server != nullptr) {
            server->kill();
            server->waitForFinished(5000);
            delete server;
            server = nullptr;
        }
    }

    void SetUp() override {
        if (server == nullptr || server->state() != QProcess::Running || display.size() < 2) {
            GTEST_SKIP() << "Xvfb is not available";
        }
        c = xcb_connect(display.constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(c), 0);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        formats = std::make_unique<X11RenderFormats>(c);
        ASSERT_TRUE(formats->isAvailable());
        behind = xcb_generate_id(c);
        xcb_create_pixmap(c, 24, behind, root, kSize.width(), kSize.height());
        gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, behind, 0, nullptr);
        behindPicture = xcb_generate_id(c);
        xcb_render_create_picture(c, behindPicture, behind, formats->rgb24(), 0, nullptr);
    }

    void TearDown() override {
        if (c != nullptr) {
            formats.reset();
            xcb_disconnect(c);
        }
    }

    void fill(const QRect& rect, uint32_t rgb) {
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &rgb);
        const xcb_rectangle_t r{static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                                static_cast<uint16_t>(rect.width()),
                                static_cast<uint16_t>(rect.height())};
        xcb_poly_fill_rectangle(c, behind, gc, 1, &r);
    }

    /// Black and white stripes of period (px) within rect.
    void stripes(const QRect& rect, int period) {
        fill(rect, 0xffffff);
        for (int x = rect.left(); x <= rect.right(); x += period) {
            fill(QRect(x, rect.top(), std::min(period / 2, rect.right() + 1 - x), rect.height()),
                 0x000000);
        }
    }

    /// A busy scene: coloured blocks and stripes of every period.
    void paintScene() {
        fill(QRect(QPoint(0, 0), kSize), 0x203040);
        uint32_t state = 0x9e3779b9u;
        for (int i = 0; i < 40; ++i) {
            state = state * 1664525u + 1013904223u;
            const int x = static_cast<int>(state >> 8) % kSize.width();
            state = state * 1664525u + 1013904223u;
            const int y = static_cast<int>(state >> 8) % kSize.height();
            state = state * 1664525u + 1013904223u;
            fill(QRect(x, y, 5 + static_cast<int>(state >> 24) % 60, 3 + (i * 7) % 50),
                 state & 0xffffff);
        }
        stripes(QRect(20, 30, 120, 40), 2);
        stripes(QRect(150, 100, 90, 60), 6);
        stripes(QRect(200, 180, 100, 50), 16);
    }

    X11GlassRenderer::ComposeBehind composer() {
        return [this](xcb_render_picture_t target, const QRect& clip) {
            xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, behindPicture, 0, target,
                                 static_cast<int16_t>(clip.x()), static_cast<int16_t>(clip.y()), 0,
                                 0, static_cast<int16_t>(clip.x()), static_cast<int16_t>(clip.y()),
                                 static_cast<uint16_t>(clip.width()),
                                 static_cast<uint16_t>(clip.height()));
        };
    }

    /// The pixmap's pixels as the server holds them (alpha kept at depth
    /// 32, set opaque at depth 24).
    QImage read(xcb_pixmap_t pixmap, bool translucent) {
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0,
                                              kSize.width(), kSize.height(), ~0u),
                                nullptr);
        QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
        if (reply == nullptr) {
            image.fill(Qt::magenta);
            return image;
        }
        const uint8_t* data = xcb_get_image_data(reply);
        for (int y = 0; y < kSize.height(); ++y) {
            std::memcpy(image.scanLine(y), data + static_cast<ptrdiff_t>(y) * kSize.width() * 4,
                        static_cast<size_t>(kSize.width()) * 4);
            if (!translucent) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < kSize.width(); ++x) {
                    line[x] |= 0xff000000u;
                }
            }
        }
        std::free(reply);
        return image;
    }

    /// Odd on purpose: the blur's levels round up at every halving; large
    /// enough that a small change at the densest blur is not everything.
    static constexpr QSize kSize{701, 531};
    static QProcess* server;
    static QByteArray display;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    std::unique_ptr<X11RenderFormats> formats;
    xcb_pixmap_t behind = 0;
    xcb_gcontext_t gc = 0;
    xcb_render_picture_t behindPicture = 0;
};

QProcess* X11GlassRendererTest::server = nullptr;
QByteArray X11GlassRendererTest::display;

struct Difference {
    int pixels = 0;
    int worst = 0;
    QPoint first{-1, -1};
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] == lb[x]) {
                continue;
            }
            if (d.pixels++ == 0) {
                d.first = QPoint(x, y);
            }
            for (int shift : {0, 8, 16, 24}) {
                d.worst = std::max(d.worst, std::abs(static_cast<int>((la[x] >> shift) & 0xff) -
                                                     static_cast<int>((lb[x] >> shift) & 0xff)));
            }
        }
    }
    return d;
}

} // namespace

// A series of changes behind, each repainted only where it may show, leaves
// the very pixels of a repaint of everything: anywhere in the window, at its
// edges and corners, for changes smaller than one level of the blur and for
// large ones, at every depth and at low, middle and full strength.
TEST_F(X11GlassRendererTest, PartialRepaintEqualsFullRepaintPixelForPixel) {
    const QList<QRect> changes{
        QRect(100, 80, 1, 1),   // one pixel, off every halving grid
        QRect(37, 121, 13, 7),  // small and odd
        QRect(0, 0, 9, 5),      // a corner
        QRect(690, 522, 11, 9), // the far corner, past the last full level pixel
        QRect(150, 0, 40, 531), // a full-height band (a window dragged)
        QRect(61, 90, 90, 70),  // large, across earlier changes
        QRect(199, 177, 3, 3),  // inside the repaint just done
    };
    for (GlassDepth depth : {GlassDepth::soft, GlassDepth::frosted, GlassDepth::dense}) {
        for (double strength : {0.1, 0.25, 0.45, 0.8}) {
            for (bool translucent : {false, true}) {
                const OmbryLayerStyle style = frostStyle(depth, strength);
                const OmbryGlassSource source =
                    translucent ? OmbryGlassSource::ownBlur : OmbryGlassSource::snapshot;
                const uint8_t bits = translucent ? 32 : 24;
                SCOPED_TRACE(testing::Message()
                             << "depth " << static_cast<int>(depth) << ", strength " << strength
                             << ", depth " << int(bits));
                paintScene();
                X11GlassRenderer partial(c, *formats, root, bits, kSize);
                X11GlassRenderer whole(c, *formats, root, bits, kSize);
                ASSERT_EQ(partial.paint(style, source, translucent, composer()),
                          QRect(QPoint(0, 0), kSize));
                int step = 0;
                for (const QRect& change : changes) {
                    // Something new behind, in a colour of its own.
                    fill(change, 0x102030u * static_cast<uint32_t>(++step + 1));
                    if (step % 3 == 0) {
                        stripes(change, 2);
                    }
                    const QRect painted =
                        partial.paint(style, source, translucent, composer(), change);
                    EXPECT_TRUE(painted.contains(change)) << step;
                    if (change.width() * change.height() < 200) {
                        EXPECT_LT(painted.width() * painted.height(),
                                  kSize.width() * kSize.height())
                            << "a small change repainted everything, step " << step;
                    }
                    whole.paint(style, source, translucent, composer());
                    const Difference d = compare(read(partial.pixmap(), translucent),
                                                 read(whole.pixmap(), translucent));
                    EXPECT_EQ(d.pixels, 0) << "step " << step << ": worst " << d.worst
                                           << ", first at " << d.first.x() << "," << d.first.y();
                }
            }
        }
    }
}

// Strength softens as well as veils: on an opaque window (the glass over
// the sharp image), fine stripes keep less of their contrast than coarse
// ones at every strength, and a faint glass blurs only a little, so 16 px
// detail stays where 2 px detail is gone from the glass; at a fifth of the
// strength 2–4 px detail keeps about half of it (what the glass layer's
// opacity lets through of the sharp image, under the mist), at half of it
// 8 px detail is no longer legible. OMBRY_GLASS_SHOTS=dir saves the stripe
// card at 10–90 % of each depth as one strip per depth.
TEST_F(X11GlassRendererTest, FaintGlassSoftensFineDetail) {
    const int periods[] = {2, 4, 8, 16, 96};
    const int band = kSize.height() / 5;
    fill(QRect(QPoint(0, 0), kSize), 0x808080);
    for (int i = 0; i < 5; ++i) {
        stripes(QRect(0, i * band, kSize.width(), band), periods[i]);
    }
    const QByteArray shots = qgetenv("OMBRY_GLASS_SHOTS");
    for (GlassDepth depth : {GlassDepth::soft, GlassDepth::frosted, GlassDepth::dense}) {
        QImage strip(kSize.width() * 9, kSize.height(), QImage::Format_RGB32);
        QPainter painter(&strip);
        for (int step = 1; step <= 9; ++step) {
            const double strength = step / 10.0;
            X11GlassRenderer renderer(c, *formats, root, 24, kSize);
            renderer.paint(frostStyle(depth, strength), OmbryGlassSource::snapshot, false,
                           composer());
            const QImage glass = read(renderer.pixmap(), false);
            painter.drawImage(QPoint((step - 1) * kSize.width(), 0), glass);
            // Relative contrast along the middle row of each band, away
            // from the bands' borders.
            double contrast[5];
            for (int i = 0; i < 5; ++i) {
                const int y = i * band + band / 2;
                int lo = 255;
                int hi = 0;
                for (int x = 100; x < 230; ++x) {
                    lo = std::min(lo, qGray(glass.pixel(x, y)));
                    hi = std::max(hi, qGray(glass.pixel(x, y)));
                }
                contrast[i] = (hi - lo) / 255.0;
            }
            SCOPED_TRACE(testing::Message()
                         << "depth " << static_cast<int>(depth) << ", strength " << strength);
            std::printf("depth %d at %d %%: contrast at 2/4/8/16/96 px %.2f %.2f %.2f %.2f %.2f\n",
                        static_cast<int>(depth), step * 10, contrast[0], contrast[1], contrast[2],
                        contrast[3], contrast[4]);
            EXPECT_LE(contrast[0], contrast[4]);
            EXPECT_LE(contrast[1], contrast[4]);
            if (contrast[4] > 0.05) {
                EXPECT_LT(contrast[0], contrast[4]);
            }
            if (step <= 3 && depth == GlassDepth::frosted) {
                EXPECT_GT(contrast[3], contrast[0] + 0.03)
                    << "a faint glass blurs as far as a dense one";
            }
            if (step == 2 && depth != GlassDepth::soft) {
                EXPECT_LE(contrast[0], 0.52);
                EXPECT_LE(contrast[1], 0.52);
            }
            if (step == 5 && depth != GlassDepth::soft) {
                EXPECT_LT(contrast[2], 0.25) << "8 px stripes still legible at half strength";
            }
        }
        painter.end();
        if (!shots.isEmpty()) {
            strip.save(QStringLiteral("%1/glass-strength-%2.png")
                           .arg(QString::fromLocal8Bit(shots))
                           .arg(static_cast<int>(depth)));
        }
    }
}

// The rounded corners of holes in a translucent window are smooth: along the
// arc the glass fades out over several alpha steps, outside it the glass is
// whole, inside it nothing is left. A hole that moves leaves the very pixels
// a window painted with the hole there from the start has.
TEST_F(X11GlassRendererTest, HoleCornersOfATranslucentWindowAreAntiAliased) {
    const OmbryLayerStyle style = frostStyle(GlassDepth::frosted, 0.5);
    const OmbryGlassSource source = OmbryGlassSource::compositorBlur;
    const auto alphaAt = [](const QImage& image, int x, int y) {
        return qAlpha(image.pixel(x, y));
    };

    X11GlassRenderer moved(c, *formats, root, 32, kSize);
    EXPECT_EQ(moved.setHoleCorners({QRect(100, 100, 200, 150)}, 12).size(), 4);
    moved.paint(style, source, true, composer());
    const QImage first = read(moved.pixmap(), true);
    const int whole = alphaAt(first, 50, 50);
    ASSERT_GT(whole, 0);
    EXPECT_EQ(alphaAt(first, 100, 100), whole) << "outside the arc";
    EXPECT_EQ(alphaAt(first, 111, 111), 0) << "inside the hole";
    QSet<int> steps;
    for (const QPoint corner : {QPoint(100, 100), QPoint(288, 238)}) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const int a = alphaAt(first, corner.x() + x, corner.y() + y);
                if (a > 0 && a < whole) {
                    steps.insert(a);
                }
            }
        }
    }
    EXPECT_GE(steps.size(), 4) << "the corner is not anti-aliased";

    // Moved: only the corners that changed are painted again.
    const QList<QRect> changed = moved.setHoleCorners({QRect(130, 110, 200, 150)}, 12);
    EXPECT_EQ(changed.size(), 8);
    for (const QRect& square : changed) {
        moved.paint(style, source, true, composer(), square, false);
    }
    X11GlassRenderer fresh(c, *formats, root, 32, kSize);
    fresh.setHoleCorners({QRect(130, 110, 200, 150)}, 12);
    fresh.paint(style, source, true, composer());
    const Difference d = compare(read(moved.pixmap(), true), read(fresh.pixmap(), true));
    EXPECT_EQ(d.pixels, 0) << "worst " << d.worst << " at " << d.first.x() << "," << d.first.y();

    // An opaque window has no alpha to fade: its corners are the shape's.
    X11GlassRenderer opaque(c, *formats, root, 24, kSize);
    EXPECT_TRUE(opaque.setHoleCorners({QRect(100, 100, 200, 150)}, 12).isEmpty());
}
