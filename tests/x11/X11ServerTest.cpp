// The X11 ports against a real X server (Xvfb, started per test suite). No
// window manager runs: the test plays its part by publishing the client
// lists on the root window, so every value is under the test's control,
// hostile ones included.
#include "overlay/OmbryLayerRules.h"
#include "platform/QtScheduler.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11BehindWindows.h"
#include "platform/x11/X11Compositor.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11EarlyWindowRead.h"
#include "platform/x11/X11HotKey.h"
#include "platform/x11/X11OverlayWindows.h"
#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11RenderFormats.h"
#include "platform/x11/X11Screens.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowList.h"
#include "platform/x11/X11WindowManagerPresence.h"
#include "platform/x11/X11WindowSnapshot.h"
#include "platform/x11/X11Workspace.h"
#include "tracking/AccessibilityReader.h"
#include "values/BackdropConfiguration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/composite.h>
#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/xcb_keysyms.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

// Defined with the glass tests below.
QImage grab(xcb_connection_t* c, xcb_window_t root, const QRect& rect);
double meanGrey(const QImage& image, const QRect& area);
double neighbourContrast(const QImage& image, const QRect& area);

/// A window whose owner, on a connection and a thread of its own, paints
/// it in one colour whenever it is exposed, as an application repaints what
/// was covered. Its own background is black, so the server's clearing of an
/// exposed part is not the owner's paint.
class RepaintingWindow {
public:
    RepaintingWindow(const QRect& geometry, uint32_t colour) : c_(xcb_connect(nullptr, nullptr)) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(
            c_, XCB_COPY_FROM_PARENT, window_, screen->root, static_cast<int16_t>(geometry.x()),
            static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
            static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        gc_ = xcb_generate_id(c_);
        xcb_create_gc(c_, gc_, window_, XCB_GC_FOREGROUND, &colour);
        xcb_map_window(c_, window_);
        xcb_flush(c_);
        owner_ = std::thread([this] { run(); });
    }
    ~RepaintingWindow() {
        // A message to itself ends the owner's loop.
        char buffer[32] = {};
        auto* message = reinterpret_cast<xcb_client_message_event_t*>(buffer);
        message->response_type = XCB_CLIENT_MESSAGE;
        message->window = window_;
        message->format = 32;
        message->type = XCB_ATOM_NONE;
        xcb_send_event(c_, 0, window_, XCB_EVENT_MASK_NO_EVENT, buffer);
        xcb_flush(c_);
        owner_.join();
        xcb_disconnect(c_);
    }
    RepaintingWindow(const RepaintingWindow&) = delete;
    RepaintingWindow& operator=(const RepaintingWindow&) = delete;

private:
    void run() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(c_)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_EXPOSE) {
                const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
                const xcb_rectangle_t part{static_cast<int16_t>(expose->x),
                                           static_cast<int16_t>(expose->y), expose->width,
                                           expose->height};
                xcb_poly_fill_rectangle(c_, window_, gc_, 1, &part);
                xcb_flush(c_);
            }
            std::free(event);
            if (type == XCB_CLIENT_MESSAGE) {
                return;
            }
        }
    }

    xcb_connection_t* c_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_gcontext_t gc_ = 0;
    std::thread owner_;
};

/// A backdrop the glass stack watches: what lies in front of it, the areas
/// reported changed and how often the stack said it was ready.
struct WatchingBackdrop : X11BehindWindows::Watcher {
    xcb_window_t window = XCB_WINDOW_NONE;
    QRect area;
    int readies = 0;
    QList<QRect> changes;
    xcb_window_t watchedWindow() const override { return window; }
    QRect watchedArea() const override { return area; }
    void behindChanged(const QRect& rootArea) override { changes.append(rootArea); }
    void behindReady() override { ++readies; }
};

class X11ServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            return;
        }
        server = new QProcess();
        // The server goes when the test process goes, even if it crashes.
        server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -displayfd 1: the server picks a free display and prints it.
        server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp", "-noreset", "+extension", "Composite"});
        if (!server->waitForStarted(10000)) {
            return;
        }
        QByteArray out;
        for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
            server->waitForReadyRead(100);
            out += server->readAllStandardOutput();
        }
        if (out.trimmed().isEmpty()) {
            return;
        }
        savedDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":" + out.trimmed());
    }
    static void TearDownTestSuite() {
        if (server != nullptr) {
            server->kill();
            server->waitForFinished(5000);
            delete server;
            server = nullptr;
            qputenv("DISPLAY", savedDisplay);
        }
    }

    void SetUp() override {
        if (server == nullptr || server->state() != QProcess::Running) {
            GTEST_SKIP() << "Xvfb is not available";
        }
        QString error;
        client = X11Connection::open(QByteArray(), &error);
        ASSERT_NE(client, nullptr) << qPrintable(error);
        c = client->get();
        root = client->root();
        state.setCoordinates(X11Coordinates(QRect(0, 0, 1280, 1024)));
        query = std::make_unique<X11QueryConnection>(X11Connection::open(QByteArray(), &error));
    }

    void TearDown() override {
        if (client) {
            for (xcb_window_t w : made) {
                xcb_destroy_window(c, w);
            }
            for (X11Atom a : {X11Atom::_NET_CLIENT_LIST_STACKING, X11Atom::_NET_CLIENT_LIST,
                              X11Atom::_NET_CURRENT_DESKTOP, X11Atom::_NET_WORKAREA,
                              X11Atom::_NET_ACTIVE_WINDOW}) {
                xcb_delete_property(c, root, atom(a));
            }
            sync();
        }
    }

    xcb_atom_t atom(X11Atom a) const { return client->atoms()[a]; }
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    /// Hands the client's events out until the glass stack has read the
    /// windows behind (up to 10 s); whether it has.
    bool untilReady(const X11BehindWindows& behind) {
        QElapsedTimer waited;
        waited.start();
        while (!behind.ready() && waited.elapsed() < 10000) {
            client->dispatchPendingEvents();
            QThread::msleep(5);
        }
        return behind.ready();
    }

    /// Paints 400 × 200 of target with gc: fine black and white stripes on
    /// the left half, white on the right.
    void paintStripes(xcb_drawable_t target, xcb_gcontext_t gc) {
        const uint32_t white = client->screen()->white_pixel;
        const uint32_t black = client->screen()->black_pixel;
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t all{0, 0, 400, 200};
        xcb_poly_fill_rectangle(c, target, gc, 1, &all);
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &black);
        for (int16_t x = 0; x < 200; x += 8) {
            const xcb_rectangle_t stripe{x, 0, 4, 200};
            xcb_poly_fill_rectangle(c, target, gc, 1, &stripe);
        }
    }

    /// Where the glass tests measure a grab of the striped pattern: well
    /// inside each half, away from where the blur mixes them.
    static constexpr QRect kStripes{50, 50, 100, 100};
    static constexpr QRect kPlain{250, 50, 100, 100};

    /// What a glass test looks through: the pattern at patternRect as the
    /// screen showed it before any backdrop, how sharp its stripes were, and
    /// a backdrop over the whole screen with snapshot glass, not shown yet.
    struct GlassScene {
        QImage before;
        double sharp = 0;
        std::unique_ptr<QtScheduler> scheduler;
        std::unique_ptr<X11OverlayWindows> overlays;
        std::unique_ptr<OverlayWindow> panel;
    };
    /// Call through ASSERT_NO_FATAL_FAILURE.
    void makeGlassScene(const QRect& patternRect, GlassScene& scene) {
        scene.before = grab(c, root, patternRect);
        scene.sharp = neighbourContrast(scene.before, kStripes);
        ASSERT_GT(scene.sharp, 40) << "the pattern is not on screen";
        scene.scheduler = std::make_unique<QtScheduler>();
        scene.overlays = std::make_unique<X11OverlayWindows>(*client, state, *scene.scheduler);
        ASSERT_EQ(scene.overlays->glassSource(), OmbryGlassSource::snapshot);
        scene.panel = scene.overlays->createWindow(
            OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    }

    /// Runs the event loop until the mean grey of area, in the screen's
    /// rect, falls below limit (a backdrop followed a change behind it), for
    /// ten seconds at most; the last mean grey seen.
    double greyOnceBelow(const QRect& rect, const QRect& area, double limit) {
        QElapsedTimer waited;
        waited.start();
        double grey = 255;
        while (waited.elapsed() < 10000) {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            sync();
            grey = meanGrey(grab(c, root, rect), area);
            if (grey < limit) {
                break;
            }
            QThread::msleep(20);
        }
        std::printf("the change behind showed after %lld ms\n",
                    static_cast<long long>(waited.elapsed()));
        return grey;
    }

    /// Whether window's contents come to be kept off screen (redirected)
    /// within ten seconds, the event loop running meanwhile.
    bool becomesRedirected(xcb_window_t window) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Naming the pixmap of a window that is not redirected fails.
            const xcb_pixmap_t pixmap = xcb_generate_id(c);
            xcb_generic_error_t* error =
                xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, window, pixmap));
            if (error == nullptr) {
                xcb_free_pixmap(c, pixmap);
                return true;
            }
            std::free(error);
            QThread::msleep(20);
        }
        return false;
    }

    /// Runs the event loop until window maps (ten seconds at most) and
    /// grabs rect of the screen at once, before the application runs
    /// again: the first picture the backdrop shows.
    QImage grabOnceMapped(xcb_window_t window, const QRect& rect) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            client->dispatchPendingEvents();
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
            const bool viewable =
                attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (viewable) {
                return grab(c, root, rect);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ADD_FAILURE() << "the window never mapped";
        return QImage();
    }

    xcb_window_t window(QRect geometry) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, static_cast<int16_t>(geometry.x()),
                          static_cast<int16_t>(geometry.y()),
                          static_cast<uint16_t>(geometry.width()),
                          static_cast<uint16_t>(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(c, w);
        made.push_back(w);
        return w;
    }
    /// A mapped window whose background is `pixel`, painted.
    xcb_window_t filledWindow(QRect geometry, uint32_t pixel) {
        const xcb_window_t w = window(geometry);
        xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(c, 0, w, 0, 0, 0, 0);
        return w;
    }
    /// Lets events and the glass's timers run for `ms` of real time, with
    /// the server caught up on both ends.
    void settleFor(int ms) {
        sync();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        sync();
    }
    void cardinals(xcb_window_t w, X11Atom property, std::vector<uint32_t> values,
                   xcb_atom_t type = XCB_ATOM_CARDINAL) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), type, 32,
                            static_cast<uint32_t>(values.size()), values.data());
    }
    void atoms(xcb_window_t w, X11Atom property, std::vector<X11Atom> values) {
        std::vector<uint32_t> raw;
        for (X11Atom a : values) {
            raw.push_back(atom(a));
        }
        cardinals(w, property, raw, XCB_ATOM_ATOM);
    }
    void text(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string& value) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8,
                            static_cast<uint32_t>(value.size()), value.data());
    }
    void publish(X11Atom list, const std::vector<xcb_window_t>& bottomToTop) {
        std::vector<uint32_t> raw(bottomToTop.begin(), bottomToTop.end());
        cardinals(root, list, raw, XCB_ATOM_WINDOW);
    }
    void moveTo(xcb_window_t w, int x, int y) {
        const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    }
    void resize(xcb_window_t w, int width, int height) {
        const uint32_t values[] = {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    }
    /// What a window manager sends a client it moved without resizing it:
    /// the client's outer corner relative to the root and the border the
    /// client asked for (1 here, although a framed client has none). Some
    /// window managers count that border in the corner, others do not.
    void announce(xcb_window_t client, QRect rect) {
        xcb_configure_notify_event_t event{};
        event.response_type = XCB_CONFIGURE_NOTIFY;
        event.event = client;
        event.window = client;
        event.x = static_cast<int16_t>(rect.x());
        event.y = static_cast<int16_t>(rect.y());
        event.width = static_cast<uint16_t>(rect.width());
        event.height = static_cast<uint16_t>(rect.height());
        event.border_width = 1;
        char wire[32] = {};
        std::memcpy(wire, &event, sizeof event);
        xcb_send_event(c, 0, client, XCB_EVENT_MASK_STRUCTURE_NOTIFY, wire);
    }
    /// The window's inside area relative to the root, as the server has it.
    QRect serverRect(xcb_window_t w) {
        xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
        QRect rect;
        if (size != nullptr && at != nullptr) {
            rect = QRect(at->dst_x, at->dst_y, size->width, size->height);
        }
        std::free(size);
        std::free(at);
        return rect;
    }
    /// A rectangle relative to the root as rows report it: y up from the
    /// bottom of the 1024-pixel screen.
    static QRectF flipped(const QRect& r) {
        return QRectF(r.x(), 1024 - r.y() - r.height(), r.width(), r.height());
    }

    static inline QProcess* server = nullptr;
    static inline QByteArray savedDisplay;
    std::unique_ptr<X11Connection> client;
    std::unique_ptr<X11QueryConnection> query;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    X11SharedState state;
    std::vector<xcb_window_t> made;
};

const OmbryWindowListRow* rowFor(const QList<OmbryWindowListRow>& rows, xcb_window_t w) {
    for (const OmbryWindowListRow& row : rows) {
        if (row.number == static_cast<qint64>(w)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(X11ServerTest, WindowListReadsHostileWindowsAndSkipsVanishedOnes) {
    const xcb_atom_t utf8 = atom(X11Atom::UTF8_STRING);
    const xcb_window_t plain = window(QRect(100, 50, 400, 300));
    cardinals(plain, X11Atom::_NET_WM_PID, {100});
    text(plain, atom(X11Atom::_NET_WM_NAME), utf8, "Caf\xc3\xa9");
    text(plain, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Legacy"); // _NET_WM_NAME wins
    cardinals(plain, X11Atom::_NET_FRAME_EXTENTS, {1, 1, 20, 1});
    cardinals(plain, X11Atom::_NET_WM_WINDOW_OPACITY, {0x7FFFFFFF});

    const xcb_window_t noPid = window(QRect(0, 0, 300, 300));
    const xcb_window_t zeroPid = window(QRect(0, 0, 300, 300));
    cardinals(zeroPid, X11Atom::_NET_WM_PID, {0});
    const xcb_window_t minimised = window(QRect(0, 0, 300, 300));
    cardinals(minimised, X11Atom::_NET_WM_PID, {101});
    atoms(minimised, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN});
    const xcb_window_t elsewhere = window(QRect(0, 0, 300, 300));
    cardinals(elsewhere, X11Atom::_NET_WM_PID, {102});
    cardinals(elsewhere, X11Atom::_NET_WM_DESKTOP, {3});
    const xcb_window_t sticky = window(QRect(0, 0, 300, 300));
    cardinals(sticky, X11Atom::_NET_WM_PID, {103});
    cardinals(sticky, X11Atom::_NET_WM_DESKTOP, {3});
    atoms(sticky, X11Atom::_NET_WM_STATE,
          {X11Atom::_NET_WM_STATE_STICKY, X11Atom::_NET_WM_STATE_ABOVE});
    const xcb_window_t hostile = window(QRect(10, 10, 300, 300));
    cardinals(hostile, X11Atom::_NET_WM_PID, {104});
    text(hostile, atom(X11Atom::_NET_WM_NAME), utf8, std::string(100000, '\xff'));
    cardinals(hostile, X11Atom::_NET_FRAME_EXTENTS, {0xFFFFFFF0u, 0, 0, 0});
    const xcb_window_t latin1 = window(QRect(0, 0, 300, 300));
    cardinals(latin1, X11Atom::_NET_WM_PID, {105});
    text(latin1, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Fen\xeatre");
    const xcb_window_t desktop = window(QRect(0, 0, 1280, 1024));
    cardinals(desktop, X11Atom::_NET_WM_PID, {106});
    atoms(desktop, X11Atom::_NET_WM_WINDOW_TYPE, {X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP});
    const xcb_window_t gone = window(QRect(0, 0, 300, 300));
    xcb_destroy_window(c, gone);

    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING,
            {desktop, gone, noPid, zeroPid, minimised, elsewhere, sticky, hostile, latin1, plain});
    sync();

    X11WindowList list(*query, state);
    const auto all = list.copyWindowList({});
    ASSERT_TRUE(all.has_value());
    // Front to back; windows without a valid owner and vanished ones are gone.
    QList<qint64> numbers;
    for (const OmbryWindowListRow& row : *all) {
        numbers << *row.number;
    }
    EXPECT_EQ(numbers,
              (QList<qint64>{plain, latin1, hostile, sticky, elsewhere, minimised, desktop}));

    const OmbryWindowListRow* p = rowFor(*all, plain);
    EXPECT_EQ(p->ownerPID, 100);
    EXPECT_EQ(p->name, QStringLiteral("Café"));
    EXPECT_EQ(p->layer, 0);
    // Outer frame (99, 30, 402, 321) in root coordinates, y flipped.
    EXPECT_EQ(p->bounds, QRectF(99, 1024 - 30 - 321, 402, 321));
    EXPECT_NEAR(*p->alpha, 0.5, 1e-6);
    EXPECT_EQ(p->onScreen, true);

    const OmbryWindowListRow* h = rowFor(*all, hostile);
    EXPECT_LE(h->name->toUtf8().size(), 3 * X11PropertyValues::kMaxTitleBytes);
    EXPECT_TRUE(h->name->startsWith(QChar(0xFFFD)));
    EXPECT_EQ(h->bounds, QRectF(10, 1024 - 10 - 300, 300, 300)); // absurd extents ignored
    EXPECT_EQ(rowFor(*all, latin1)->name, QStringLiteral("Fenêtre"));
    EXPECT_EQ(rowFor(*all, sticky)->layer, X11WindowList::kAboveLayer);
    EXPECT_EQ(rowFor(*all, desktop)->layer, X11WindowList::kDesktopLayer);
    EXPECT_EQ(rowFor(*all, minimised)->onScreen, false);
    EXPECT_EQ(rowFor(*all, elsewhere)->onScreen, false);

    const auto visible = list.copyWindowList(WindowListPort::Option::onScreenOnly |
                                             WindowListPort::Option::excludeDesktopElements);
    ASSERT_TRUE(visible.has_value());
    numbers.clear();
    for (const OmbryWindowListRow& row : *visible) {
        numbers << *row.number;
    }
    EXPECT_EQ(numbers, (QList<qint64>{plain, latin1, hostile, sticky}));

    // Both strategies read the same list.
    EXPECT_EQ(list.copyWindowList({}, X11WindowQuery::Strategy::sequential), all);
}

// Which windows are ordinary application windows (layer 0): only those may
// stand for their application's front window, so that a dialog in front of
// the locked window never counts as another window taking its place.
TEST_F(X11ServerTest, DialogsPanelsAndTransientWindowsAreNotOrdinaryWindows) {
    const xcb_window_t parent = window(QRect(0, 0, 600, 400));
    cardinals(parent, X11Atom::_NET_WM_PID, {200});
    struct Case {
        const char* name;
        std::vector<X11Atom> types;
        bool transient;
        bool overrideRedirect;
        qint64 layer;
    };
    const Case cases[] = {
        {"untyped", {}, false, false, 0},
        {"normal", {X11Atom::_NET_WM_WINDOW_TYPE_NORMAL}, false, false, 0},
        {"dialog", {X11Atom::_NET_WM_WINDOW_TYPE_DIALOG}, false, false, X11WindowList::kPanelLayer},
        {"utility",
         {X11Atom::_NET_WM_WINDOW_TYPE_UTILITY},
         false,
         false,
         X11WindowList::kPanelLayer},
        {"splash", {X11Atom::_NET_WM_WINDOW_TYPE_SPLASH}, false, false, X11WindowList::kPanelLayer},
        {"toolbar",
         {X11Atom::_NET_WM_WINDOW_TYPE_TOOLBAR},
         false,
         false,
         X11WindowList::kPanelLayer},
        {"menu", {X11Atom::_NET_WM_WINDOW_TYPE_MENU}, false, false, X11WindowList::kPanelLayer},
        // The first known type decides, as for the window manager.
        {"normal before dialog",
         {X11Atom::_NET_WM_WINDOW_TYPE_NORMAL, X11Atom::_NET_WM_WINDOW_TYPE_DIALOG},
         false,
         false,
         0},
        {"dialog before normal",
         {X11Atom::_NET_WM_WINDOW_TYPE_DIALOG, X11Atom::_NET_WM_WINDOW_TYPE_NORMAL},
         false,
         false,
         X11WindowList::kPanelLayer},
        {"transient without a type", {}, true, false, X11WindowList::kPanelLayer},
        {"transient normal",
         {X11Atom::_NET_WM_WINDOW_TYPE_NORMAL},
         true,
         false,
         X11WindowList::kPanelLayer},
        {"override-redirect", {}, false, true, X11WindowList::kPanelLayer},
        {"dock stays a dock",
         {X11Atom::_NET_WM_WINDOW_TYPE_DOCK},
         true,
         false,
         X11WindowList::kDockLayer},
    };
    std::vector<xcb_window_t> windows{parent};
    for (const Case& t : cases) {
        const xcb_window_t w = window(QRect(50, 50, 300, 200));
        cardinals(w, X11Atom::_NET_WM_PID, {201});
        if (!t.types.empty()) {
            atoms(w, X11Atom::_NET_WM_WINDOW_TYPE, t.types);
        }
        if (t.transient) {
            cardinals(w, X11Atom::WM_TRANSIENT_FOR, {parent}, XCB_ATOM_WINDOW);
        }
        if (t.overrideRedirect) {
            const uint32_t yes = 1;
            xcb_change_window_attributes(c, w, XCB_CW_OVERRIDE_REDIRECT, &yes);
        }
        windows.push_back(w);
    }
    // A transient for the root names no parent (some toolkits mean the
    // whole group by it).
    const xcb_window_t group = window(QRect(50, 50, 300, 200));
    cardinals(group, X11Atom::_NET_WM_PID, {201});
    cardinals(group, X11Atom::WM_TRANSIENT_FOR, {root}, XCB_ATOM_WINDOW);
    windows.push_back(group);
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, windows);
    sync();

    X11WindowList list(*query, state);
    const auto rows = list.copyWindowList({});
    ASSERT_TRUE(rows.has_value());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const OmbryWindowListRow* row = rowFor(*rows, windows[i + 1]);
        ASSERT_NE(row, nullptr) << cases[i].name;
        EXPECT_EQ(row->layer, cases[i].layer) << cases[i].name;
        EXPECT_EQ(row->parentNumber,
                  cases[i].transient ? std::optional<qint64>(parent) : std::nullopt)
            << cases[i].name;
    }
    EXPECT_EQ(rowFor(*rows, group)->layer, 0);
    EXPECT_EQ(rowFor(*rows, group)->parentNumber, std::nullopt);
    EXPECT_EQ(rowFor(*rows, parent)->layer, 0);
}

// A client-side decorated window draws a shadow inside its own area: the
// window the user sees, and the rows report, is the area less that margin.
TEST_F(X11ServerTest, ClientSideDecoratedWindowsAreAsLargeAsWhatTheyDraw) {
    const xcb_window_t csd = window(QRect(100, 100, 452, 352));
    cardinals(csd, X11Atom::_NET_WM_PID, {300});
    cardinals(csd, X11Atom::_GTK_FRAME_EXTENTS, {26, 26, 23, 29});
    // Margins larger than the window leave it as it is.
    const xcb_window_t absurd = window(QRect(100, 100, 40, 40));
    cardinals(absurd, X11Atom::_NET_WM_PID, {301});
    cardinals(absurd, X11Atom::_GTK_FRAME_EXTENTS, {30, 30, 30, 30});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {csd, absurd});
    sync();

    X11WindowList list(*query, state);
    const auto rows = list.copyWindowList({});
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rowFor(*rows, csd)->bounds, flipped(QRect(126, 123, 400, 300)));
    EXPECT_EQ(rowFor(*rows, absurd)->bounds, flipped(QRect(100, 100, 40, 40)));

    // A maximised window drops its margin: the next read sees it.
    cardinals(csd, X11Atom::_GTK_FRAME_EXTENTS, {0, 0, 0, 0});
    sync();
    const auto after = list.copyWindowList({});
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(rowFor(*after, csd)->bounds, flipped(QRect(100, 100, 452, 352)));
}

TEST_F(X11ServerTest, WindowListWithoutAWindowManagerIsEmpty) {
    X11WindowList list(*query, state);
    const auto rows = list.copyWindowList(WindowListPort::Option::onScreenOnly);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->isEmpty());
}

TEST_F(X11ServerTest, WindowListSeesEveryChangeMadeBeforeTheCall) {
    const xcb_atom_t utf8 = atom(X11Atom::UTF8_STRING);
    // A client inside a frame, as reparenting window managers keep them.
    const xcb_window_t frame = window(QRect(100, 100, 420, 340));
    const xcb_window_t framed = window(QRect(0, 0, 400, 300));
    xcb_reparent_window(c, framed, frame, 10, 30);
    cardinals(framed, X11Atom::_NET_WM_PID, {200});
    text(framed, atom(X11Atom::_NET_WM_NAME), utf8, "Framed");
    const xcb_window_t other = window(QRect(600, 100, 200, 200));
    cardinals(other, X11Atom::_NET_WM_PID, {201});
    cardinals(other, X11Atom::_NET_WM_DESKTOP, {1});
    const xcb_window_t later = window(QRect(50, 50, 100, 100));
    cardinals(later, X11Atom::_NET_WM_PID, {202});
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {1});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {framed, other});
    sync();

    X11WindowList list(*query, state);
    auto read = [&] {
        const auto rows = list.copyWindowList({});
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(QList<OmbryWindowListRow>());
    };
    auto numbers = [](const QList<OmbryWindowListRow>& rows) {
        QList<qint64> result;
        for (const OmbryWindowListRow& row : rows) {
            result << *row.number;
        }
        return result;
    };
    auto row = [](const QList<OmbryWindowListRow>& rows, xcb_window_t w) {
        if (const OmbryWindowListRow* r = rowFor(rows, w)) {
            return *r;
        }
        ADD_FAILURE() << "window " << w << " is not listed";
        return OmbryWindowListRow();
    };
    auto bounds = [](const QRect& r) {
        return QRectF(r.x(), 1024 - r.y() - r.height(), r.width(), r.height());
    };
    ASSERT_EQ(numbers(read()), (QList<qint64>{other, framed}));

    // Nothing changed, or only what the list does not report: no new read.
    const quint64 reads = list.fullQueryCount();
    read();
    text(framed, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, "icon");
    const xcb_window_t tooltip = xcb_generate_id(c);
    const uint32_t overrideRedirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, tooltip, root, 0, 0, 50, 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    made.push_back(tooltip);
    xcb_map_window(c, tooltip);
    const uint32_t tooltipAt[] = {300, 300};
    xcb_configure_window(c, tooltip, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, tooltipAt);
    sync();
    read();
    EXPECT_EQ(list.fullQueryCount(), reads);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void(const QList<OmbryWindowListRow>&)> check;
    };
    auto moveTo = [&](xcb_window_t w, int x, int y) {
        const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    };
    const std::vector<Change> changes = {
        {"frame moved", [&] { moveTo(frame, 200, 150); },
         [&](const auto& rows) {
             EXPECT_EQ(row(rows, framed).bounds, bounds(QRect(210, 180, 400, 300)));
         }},
        {"client moved inside its frame", [&] { moveTo(framed, 0, 20); },
         [&](const auto& rows) {
             EXPECT_EQ(row(rows, framed).bounds, bounds(QRect(200, 170, 400, 300)));
         }},
        {"frame extents",
         [&] {
             cardinals(framed, X11Atom::_NET_FRAME_EXTENTS, {0, 0, 20, 0});
         },
         [&](const auto& rows) {
             EXPECT_EQ(row(rows, framed).bounds, bounds(QRect(200, 150, 400, 320)));
         }},
        {"title", [&] { text(framed, atom(X11Atom::_NET_WM_NAME), utf8, "Renamed"); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, framed).name, QStringLiteral("Renamed")); }},
        {"minimised",
         [&] { atoms(framed, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN}); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, framed).onScreen, false); }},
        {"restored", [&] { atoms(framed, X11Atom::_NET_WM_STATE, {}); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, framed).onScreen, true); }},
        {"frame unmapped", [&] { xcb_unmap_window(c, frame); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, framed).onScreen, false); }},
        {"frame mapped", [&] { xcb_map_window(c, frame); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, framed).onScreen, true); }},
        {"desktop switched", [&] { cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0}); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, other).onScreen, false); }},
        {"restacked",
         [&] {
             publish(X11Atom::_NET_CLIENT_LIST_STACKING, {other, framed});
         },
         [&](const auto& rows) {
             EXPECT_EQ(numbers(rows), (QList<qint64>{framed, other}));
         }},
        {"window added",
         [&] {
             publish(X11Atom::_NET_CLIENT_LIST_STACKING, {other, framed, later});
         },
         [&](const auto& rows) {
             EXPECT_EQ(numbers(rows), (QList<qint64>{later, framed, other}));
         }},
        {"new window renamed", [&] { text(later, atom(X11Atom::_NET_WM_NAME), utf8, "Later"); },
         [&](const auto& rows) { EXPECT_EQ(row(rows, later).name, QStringLiteral("Later")); }},
        {"window destroyed", [&] { xcb_destroy_window(c, other); },
         [&](const auto& rows) {
             EXPECT_EQ(numbers(rows), (QList<qint64>{later, framed}));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        sync();
        change.check(read());
    }
}

TEST_F(X11ServerTest, TheEarlyReadServesTheFirstListAndOnlyChangesAreReadAgain) {
    const xcb_atom_t utf8 = atom(X11Atom::UTF8_STRING);
    std::vector<xcb_window_t> clients;
    for (int i = 0; i < 5; ++i) {
        const xcb_window_t w = window(QRect(40 * i, 30 * i, 300, 200));
        cardinals(w, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(500 + i)});
        text(w, atom(X11Atom::_NET_WM_NAME), utf8, "Window " + std::to_string(i));
        clients.push_back(w);
    }
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, clients);
    sync();

    X11EarlyWindowRead early;
    std::unique_ptr<X11QueryConnection> taken = early.take();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(early.take(), nullptr) << "the connection is handed over once";

    // What changes while the toolkit loads: a title, a move, a new window.
    text(clients[1], atom(X11Atom::_NET_WM_NAME), utf8, "Renamed");
    moveTo(clients[2], 700, 600);
    const xcb_window_t added = window(QRect(900, 100, 200, 150));
    cardinals(added, X11Atom::_NET_WM_PID, {600});
    clients.push_back(added);
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, clients);
    sync();

    QString error;
    const std::unique_ptr<X11Desktop> desktop = makeX11Platform(&error, std::move(taken));
    ASSERT_NE(desktop, nullptr) << qPrintable(error);
    X11WindowList& list = desktop->windowList();
    const std::optional<QList<OmbryWindowListRow>> rows = list.copyWindowList({});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 6);
    const OmbryWindowListRow* renamed = rowFor(*rows, clients[1]);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->name, QStringLiteral("Renamed"));
    const OmbryWindowListRow* moved = rowFor(*rows, clients[2]);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->bounds, flipped(serverRect(clients[2])));
    const OmbryWindowListRow* fresh = rowFor(*rows, added);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ownerPID, 600);
    // Every window was read once, before the toolkit; since then only the
    // renamed and the new one.
    EXPECT_EQ(list.fullQueryCount(), 1u);
    EXPECT_EQ(list.windowReadCount(), 2u);
}

TEST_F(X11ServerTest, AnEarlyReadWithoutADisplayLeavesTheBackendToReportIt) {
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":65000");
    X11EarlyWindowRead early;
    EXPECT_EQ(early.take(), nullptr);
    QString error;
    EXPECT_EQ(makeX11Platform(&error, early.take()), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral(":65000"))) << qPrintable(error);
    qputenv("DISPLAY", display);
}

TEST_F(X11ServerTest, AChangedWindowIsReadAloneAndChangesAreAnnounced) {
    // Twenty clients in frames, as a reparenting window manager keeps them;
    // every other frame is override-redirect, as icewm makes them.
    std::vector<xcb_window_t> frames;
    std::vector<xcb_window_t> clients;
    for (int i = 0; i < 20; ++i) {
        const xcb_window_t frame = window(QRect(20 * i, 10 * i, 420, 340));
        if (i % 2 == 1) {
            const uint32_t overrideRedirect = 1;
            xcb_unmap_window(c, frame);
            xcb_change_window_attributes(c, frame, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
            xcb_map_window(c, frame);
        }
        const xcb_window_t client = window(QRect(0, 0, 400, 300));
        xcb_reparent_window(c, client, frame, 10, 30);
        cardinals(client, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(300 + i)});
        frames.push_back(frame);
        clients.push_back(client);
    }
    const xcb_window_t extra = window(QRect(700, 500, 300, 200));
    cardinals(extra, X11Atom::_NET_WM_PID, {400});
    const xcb_window_t extraFrame = window(QRect(100, 600, 320, 230));
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, clients);
    sync();

    QtScheduler scheduler;
    X11WindowList list(*query, state, &scheduler);
    int announced = 0;
    ASSERT_TRUE(list.setChangeHandler([&] { ++announced; }));
    auto read = [&] { return list.copyWindowList({}).value_or(QList<OmbryWindowListRow>()); };
    ASSERT_EQ(read().size(), 20);
    const quint64 fullReads = list.fullQueryCount();
    std::vector<xcb_window_t> listed = clients;
    // The row follows the server's own geometry of the client.
    auto followsServer = [&](const QList<OmbryWindowListRow>& rows, xcb_window_t w) {
        const OmbryWindowListRow* row = rowFor(rows, w);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->bounds, flipped(serverRect(w)));
    };

    struct Change {
        const char* what;
        std::function<void()> make;
        int windowReads;
        std::function<void(const QList<OmbryWindowListRow>&)> check;
    };
    const std::vector<Change> changes = {
        // Moves are taken from the events: nothing is read.
        {"an override-redirect frame dragged", [&] { moveTo(frames[7], 500, 400); }, 0,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[7])->bounds, flipped(QRect(510, 430, 400, 300)));
             followsServer(rows, clients[7]);
         }},
        {"an ordinary frame dragged", [&] { moveTo(frames[8], 480, 380); }, 0,
         [&](const auto& rows) { followsServer(rows, clients[8]); }},
        {"the same frame dragged again, twice before one read",
         [&] {
             moveTo(frames[7], 510, 400);
             moveTo(frames[7], 520, 410);
         },
         0, [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"the window manager tells the client where it now is",
         [&] { announce(clients[7], QRect(530, 440, 400, 300)); }, 0,
         [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"... counting the border the client asked for in the corner",
         [&] { announce(clients[7], QRect(529, 439, 400, 300)); }, 0,
         [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"the window manager tells the client before it moves the frame",
         [&] {
             announce(clients[7], QRect(550, 440, 400, 300));
             moveTo(frames[7], 540, 410);
         },
         0, [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"the window manager tells it a place its frame does not explain",
         [&] { announce(clients[7], QRect(900, 440, 400, 300)); }, 1,
         [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"frames restacked without moving",
         [&] {
             const uint32_t above = XCB_STACK_MODE_ABOVE;
             xcb_configure_window(c, frames[2], XCB_CONFIG_WINDOW_STACK_MODE, &above);
         },
         0, [&](const auto& rows) { followsServer(rows, clients[2]); }},
        {"a frame and its client resized",
         [&] {
             resize(frames[7], 520, 440);
             resize(clients[7], 500, 400);
         },
         1, [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"a client moved inside its frame", [&] { moveTo(clients[7], 5, 25); }, 1,
         [&](const auto& rows) { followsServer(rows, clients[7]); }},
        {"its frame dragged after that", [&] { moveTo(frames[7], 300, 200); }, 0,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[7])->bounds, flipped(QRect(305, 225, 500, 400)));
             followsServer(rows, clients[7]);
         }},
        {"a client renamed",
         [&] {
             text(clients[3], atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Three");
         },
         1,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[3])->name, QStringLiteral("Three"));
         }},
        // What every activation changes, on the window it leaves and the one
        // it focuses: the states alone are read, not the window.
        {"a client's states changed",
         [&] { atoms(clients[6], X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN}); }, 0,
         [&](const auto& rows) { EXPECT_EQ(rowFor(rows, clients[6])->onScreen, false); }},
        {"two clients' states changed",
         [&] {
             atoms(clients[6], X11Atom::_NET_WM_STATE, {});
             atoms(clients[9], X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN});
         },
         0,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[6])->onScreen, true);
             EXPECT_EQ(rowFor(rows, clients[9])->onScreen, false);
         }},
        {"a client's states and its title changed",
         [&] {
             atoms(clients[9], X11Atom::_NET_WM_STATE, {});
             text(clients[9], atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Nine");
         },
         1,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[9])->onScreen, true);
             EXPECT_EQ(rowFor(rows, clients[9])->name, QStringLiteral("Nine"));
         }},
        {"an old client renamed (WM_NAME only)",
         [&] { text(clients[4], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Four"); }, 1,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, clients[4])->name, QStringLiteral("Four"));
         }},
        {"restacked",
         [&] {
             std::swap(listed[0], listed[19]);
             publish(X11Atom::_NET_CLIENT_LIST_STACKING, listed);
         },
         0,
         [&](const auto& rows) {
             EXPECT_EQ(rows.first().number, static_cast<qint64>(clients[0]));
             EXPECT_EQ(rows.last().number, static_cast<qint64>(clients[19]));
         }},
        {"another desktop shown", [&] { cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {1}); }, 0,
         [&](const auto& rows) { EXPECT_EQ(rows.size(), 20); }},
        {"a window listed",
         [&] {
             listed.push_back(extra);
             publish(X11Atom::_NET_CLIENT_LIST_STACKING, listed);
         },
         1, [&](const auto& rows) { EXPECT_EQ(rows.first().number, static_cast<qint64>(extra)); }},
        {"a window without a frame dragged", [&] { moveTo(extra, 720, 510); }, 0,
         [&](const auto& rows) { followsServer(rows, extra); }},
        {"a window without a frame resized", [&] { resize(extra, 310, 210); }, 1,
         [&](const auto& rows) { followsServer(rows, extra); }},
        {"a frame made for it", [&] { xcb_reparent_window(c, extra, extraFrame, 10, 20); }, 1,
         [&](const auto& rows) { followsServer(rows, extra); }},
        {"its new frame dragged", [&] { moveTo(extraFrame, 150, 620); }, 0,
         [&](const auto& rows) {
             EXPECT_EQ(rowFor(rows, extra)->bounds, flipped(QRect(160, 640, 310, 210)));
             followsServer(rows, extra);
         }},
        {"a window no longer listed",
         [&] {
             listed.erase(listed.begin() + 5);
             publish(X11Atom::_NET_CLIENT_LIST_STACKING, listed);
         },
         0,
         [&](const auto& rows) {
             EXPECT_EQ(rows.size(), 20);
             EXPECT_EQ(rowFor(rows, clients[5]), nullptr);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const quint64 before = list.windowReadCount();
        announced = 0;
        change.make();
        sync();
        change.check(read());
        EXPECT_EQ(list.windowReadCount() - before, static_cast<quint64>(change.windowReads));
        EXPECT_EQ(list.fullQueryCount(), fullReads);
        // The change was announced on this thread, once, after the worker
        // took it into its copy.
        ASSERT_TRUE(list.waitForWorker(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
        EXPECT_EQ(announced, 1);
    }

    // What the list does not report is neither read nor announced.
    const std::vector<std::pair<const char*, std::function<void()>>> unreported = {
        {"an unrelated property",
         [&] { text(clients[2], XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, "icon"); }},
        {"a request to the window manager, as a pager or the backdrop's restack sends",
         [&] {
             xcb_client_message_event_t message{};
             message.response_type = XCB_CLIENT_MESSAGE;
             message.format = 32;
             message.window = clients[2];
             message.type = atom(X11Atom::_NET_ACTIVE_WINDOW);
             message.data.data32[0] = 2;
             xcb_send_event(c, 0, root,
                            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                            reinterpret_cast<const char*>(&message));
         }},
        {"the keyboard mapping set again, which every client is told of",
         [&] {
             const xcb_setup_t* setup = xcb_get_setup(c);
             auto* mapping = xcb_get_keyboard_mapping_reply(
                 c, xcb_get_keyboard_mapping(c, setup->min_keycode, 1), nullptr);
             ASSERT_NE(mapping, nullptr);
             xcb_change_keyboard_mapping(c, 1, setup->min_keycode, mapping->keysyms_per_keycode,
                                         xcb_get_keyboard_mapping_keysyms(mapping));
             std::free(mapping);
         }},
    };
    for (const auto& [what, make] : unreported) {
        SCOPED_TRACE(what);
        announced = 0;
        const quint64 before = list.windowReadCount();
        make();
        sync();
        read();
        ASSERT_TRUE(list.waitForWorker(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(list.windowReadCount(), before);
        EXPECT_EQ(list.fullQueryCount(), fullReads);
    }
}

// A timer's tick may take the changes announced so far: it reads nothing
// while events alone tell what changed, and reads the lists again once the
// window manager changes them.
TEST_F(X11ServerTest, StatesAreTakenOnlyWhenNoLaterChangeCanBeMissingFromThem) {
    const xcb_window_t w = window(QRect(10, 10, 200, 100));
    cardinals(w, X11Atom::_NET_WM_PID, {700});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {w});
    sync();
    // The snapshot driven step by step, as the query connection drives it,
    // so that changes can be made between the steps.
    QString error;
    const std::unique_ptr<X11Connection> x = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(x, nullptr) << qPrintable(error);
    const X11ListChangeFilter filter(x->atoms());
    X11WindowSnapshot snapshot;
    // Takes every event the server sent x before now.
    const auto absorb = [&] {
        std::free(xcb_get_input_focus_reply(x->get(), xcb_get_input_focus(x->get()), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(x->get())) {
            snapshot.absorb(filter.classify(event));
            std::free(event);
        }
    };
    const auto update = [&] {
        X11WindowSnapshot::Lists lists = X11WindowSnapshot::readLists(*x);
        snapshot.update(*x, lists.stacking.value_or(QList<xcb_window_t>()), lists.currentDesktop);
    };
    const auto states = [&] {
        const X11WindowFacts* facts = snapshot.facts(w);
        return facts != nullptr ? facts->states : QList<xcb_atom_t>{XCB_ATOM_NONE};
    };
    snapshot.watchRoot(*x);
    snapshot.startListsRead();
    update();
    ASSERT_EQ(states(), QList<xcb_atom_t>());
    const quint64 reads = snapshot.windowReadCount();

    // Asked for with the lists, changed again before the answer came back:
    // the answer is not taken, the states are asked for again.
    atoms(w, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_ABOVE});
    sync();
    absorb();
    snapshot.startListsRead();
    snapshot.sendStatesReads(*x);
    xcb_flush(x->get());
    std::free(xcb_get_input_focus_reply(x->get(), xcb_get_input_focus(x->get()), nullptr));
    atoms(w, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_BELOW});
    sync();
    absorb();
    update();
    EXPECT_EQ(states(), QList<xcb_atom_t>{atom(X11Atom::_NET_WM_STATE_BELOW)});
    EXPECT_EQ(snapshot.windowReadCount(), reads) << "the states alone were read";

    // Gone before its states were read, its destruction still on the way:
    // the failed read has the window read whole, which finds it gone.
    atoms(w, X11Atom::_NET_WM_STATE, {});
    sync();
    absorb();
    xcb_destroy_window(c, w);
    made.erase(std::find(made.begin(), made.end(), w));
    sync();
    snapshot.startListsRead();
    update();
    ASSERT_NE(snapshot.facts(w), nullptr);
    EXPECT_FALSE(snapshot.facts(w)->exists);
    EXPECT_EQ(snapshot.windowReadCount(), reads + 1);
}

TEST_F(X11ServerTest, AnnouncedChangesOnlyAnswersFromTheEventsUntilTheListsChange) {
    std::vector<xcb_window_t> frames;
    std::vector<xcb_window_t> clients;
    for (int i = 0; i < 3; ++i) {
        const xcb_window_t frame = window(QRect(40 * i, 30 * i, 420, 340));
        const xcb_window_t client = window(QRect(0, 0, 400, 300));
        xcb_reparent_window(c, client, frame, 10, 30);
        cardinals(client, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(500 + i)});
        frames.push_back(frame);
        clients.push_back(client);
    }
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {clients[0], clients[1]});
    sync();

    X11WindowList list(*query, state, nullptr);
    const auto options = WindowListPort::Options(WindowListPort::Option::announcedChangesOnly);
    // Nothing was read yet: the first answer reads anyway.
    ASSERT_EQ(list.copyWindowList(options).value_or(QList<OmbryWindowListRow>()).size(), 2);
    const quint64 listReads = list.listReadCount();
    EXPECT_GE(listReads, 1u);
    // Polls with the option until check holds for the answer: well before
    // the snapshot's age alone would have the lists read again.
    auto answersOnce = [&](const std::function<bool(const QList<OmbryWindowListRow>&)>& check) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < X11WindowSnapshot::kMaxAge.count() / 2) {
            const auto rows = list.copyWindowList(options);
            if (rows && check(*rows)) {
                return true;
            }
            QThread::msleep(5);
        }
        return false;
    };

    // A frame dragged: the move arrives as an event, and no list is read.
    moveTo(frames[1], 600, 500);
    client->flush();
    EXPECT_TRUE(answersOnce([&](const QList<OmbryWindowListRow>& rows) {
        const OmbryWindowListRow* row = rowFor(rows, clients[1]);
        return row != nullptr && row->bounds == flipped(QRect(610, 530, 400, 300));
    }));
    EXPECT_EQ(list.listReadCount(), listReads) << "a move read the lists";

    // The window manager lists another window: its event makes the next
    // answer read the lists, which hold the new window, on top.
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {clients[0], clients[1], clients[2]});
    client->flush();
    EXPECT_TRUE(answersOnce([&](const QList<OmbryWindowListRow>& rows) {
        return rows.size() == 3 && rows.first().number == static_cast<qint64>(clients[2]);
    }));
    EXPECT_GT(list.listReadCount(), listReads);

    // Without the option every answer reads the lists, as the list's
    // contract says.
    const quint64 before = list.listReadCount();
    ASSERT_TRUE(list.copyWindowList({}).has_value());
    EXPECT_EQ(list.listReadCount(), before + 1);
}

// A window manager grabs the server for every window another client maps, so
// a flood of windows holds every reply back. What the main thread asks of
// the window list (a tick's announced changes) and of the workspace comes
// from the copies the workers keep, while the workers wait for the server;
// once the grab ends they catch up and announce what changed.
TEST_F(X11ServerTest, AServerGrabHeldElsewhereHoldsNoAnswerOnTheMainThread) {
    std::vector<xcb_window_t> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(window(QRect(40 * i, 30 * i, 400, 300)));
        cardinals(clients.back(), X11Atom::_NET_WM_PID, {static_cast<uint32_t>(700 + i)});
    }
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {clients[0], clients[1]});
    publish(X11Atom::_NET_CLIENT_LIST, {clients[0], clients[1]});
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    sync();

    QtScheduler scheduler;
    X11WindowList list(*query, state, &scheduler);
    int announced = 0;
    ASSERT_TRUE(list.setChangeHandler([&announced] { ++announced; }));
    ASSERT_TRUE(list.waitForWorker(std::chrono::seconds(10)));
    X11Workspace workspace(*client, *query, state, scheduler);
    ASSERT_EQ(workspace.runningApplications().size(), 2);
    const auto options = WindowListPort::Options(WindowListPort::Option::announcedChangesOnly);
    ASSERT_EQ(list.copyWindowList(options).value_or(QList<OmbryWindowListRow>()).size(), 2);

    // Another client grabs the server and, holding it, lists a third window.
    QString error;
    std::unique_ptr<X11Connection> holder = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(holder, nullptr) << qPrintable(error);
    xcb_connection_t* h = holder->get();
    xcb_grab_server(h);
    const std::vector<uint32_t> three(clients.begin(), clients.end());
    for (const X11Atom property : {X11Atom::_NET_CLIENT_LIST_STACKING, X11Atom::_NET_CLIENT_LIST}) {
        xcb_change_property(h, XCB_PROP_MODE_REPLACE, root, atom(property), XCB_ATOM_WINDOW, 32, 3,
                            three.data());
    }
    std::free(xcb_get_input_focus_reply(h, xcb_get_input_focus(h), nullptr));

    // The grab ends only when this thread has had its answers, or after a
    // while should one of them wait for it (the test then fails, not hangs).
    std::atomic<bool> answered = false;
    std::atomic<bool> released = false;
    std::thread releaser([&] {
        for (int i = 0; i < 200 && !answered; ++i) {
            QThread::msleep(50);
        }
        released = true;
        xcb_ungrab_server(h);
        xcb_flush(h);
    });

    // The events of the change arrive; the worker that takes them, and the
    // workspace's reader, are held by the grab.
    list.absorbEvents({});
    workspace.requestRead(true, true);
    EXPECT_FALSE(list.waitForWorker(std::chrono::milliseconds(300)))
        << "the grab held nobody: the test shows nothing";
    EXPECT_FALSE(workspace.waitForReads(std::chrono::milliseconds(100)));
    const std::optional<QList<OmbryWindowListRow>> during = list.copyWindowList(options);
    const QList<OmbryRunningApplication> appsDuring = workspace.runningApplications();
    workspace.requestRead(true, false);
    const bool answeredDuringGrab = !released;
    answered = true;
    releaser.join();
    EXPECT_TRUE(answeredDuringGrab) << "an answer waited for the grab";
    ASSERT_TRUE(during.has_value());
    EXPECT_EQ(during->size(), 2);
    EXPECT_EQ(appsDuring.size(), 2);

    // Released: the copies catch up, and the change is announced.
    QElapsedTimer waited;
    waited.start();
    const auto caughtUp = [&] {
        const auto rows = list.copyWindowList(options);
        return announced > 0 && rows && rows->size() == 3 &&
               workspace.runningApplications().size() == 3;
    };
    while (!caughtUp() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(caughtUp());
    EXPECT_EQ(list.copyWindowList(options)->first().number, static_cast<qint64>(clients[2]));
}

// The glass's window stack hears of every window mapped below a backdrop; a
// window manager grabbing the server holds back the replies that say what
// the window is. Handing out the events never waits for them: the window is
// announced to the backdrop once its replies have come.
TEST_F(X11ServerTest, AWindowMappedDuringAGrabIsShownOnceItsRepliesCome) {
    X11RenderFormats formats(c);
    X11BehindWindows behind(*client, formats);
    ASSERT_TRUE(behind.extensionsPresent());
    WatchingBackdrop backdrop;
    backdrop.area = QRect(0, 0, 800, 600);
    backdrop.window = window(backdrop.area);
    sync();
    behind.addWatcher(&backdrop);
    ASSERT_TRUE(untilReady(behind));

    // Made by another client below the backdrop and mapped.
    QString error;
    std::unique_ptr<X11Connection> other = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(other, nullptr) << qPrintable(error);
    xcb_connection_t* o = other->get();
    const auto mapBelow = [&](const QRect& rect) {
        const xcb_window_t w = xcb_generate_id(o);
        xcb_create_window(o, XCB_COPY_FROM_PARENT, w, root, static_cast<int16_t>(rect.x()),
                          static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                          static_cast<uint16_t>(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(o, w, XCB_CONFIG_WINDOW_STACK_MODE, &below);
        xcb_map_window(o, w);
        std::free(xcb_get_input_focus_reply(o, xcb_get_input_focus(o), nullptr));
        return w;
    };
    const auto dispatchUntil = [&](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000) {
            client->dispatchPendingEvents();
            QThread::msleep(5);
        }
        return done();
    };
    const auto shown = [&](const QRect& rect) {
        return [&backdrop, rect] {
            return std::any_of(backdrop.changes.cbegin(), backdrop.changes.cend(),
                               [&rect](const QRect& area) { return area.intersects(rect); });
        };
    };
    // Without a grab: announced as it maps.
    const QRect first(100, 100, 200, 150);
    mapBelow(first);
    EXPECT_TRUE(dispatchUntil(shown(first)));

    // During a grab: the events are handed out, the replies wait.
    backdrop.changes.clear();
    xcb_grab_server(o);
    const QRect second(300, 200, 200, 150);
    mapBelow(second);
    std::atomic<bool> dispatched = false;
    std::atomic<bool> released = false;
    std::thread releaser([&] {
        for (int i = 0; i < 200 && !dispatched; ++i) {
            QThread::msleep(50);
        }
        released = true;
        xcb_ungrab_server(o);
        xcb_flush(o);
    });
    // The map's events reach this connection while the grab holds.
    QThread::msleep(200);
    for (int i = 0; i < 5; ++i) {
        client->dispatchPendingEvents();
        QThread::msleep(20);
    }
    const bool dispatchedDuringGrab = !released;
    const bool shownDuringGrab = shown(second)();
    dispatched = true;
    releaser.join();
    EXPECT_TRUE(dispatchedDuringGrab) << "handing out the events waited for the grab";
    EXPECT_FALSE(shownDuringGrab);

    // Released: the replies come, and the window is announced.
    EXPECT_TRUE(dispatchUntil(shown(second)));
    behind.removeWatcher(&backdrop);
}

TEST_F(X11ServerTest, HotKeyTakenByAnotherClientFailsWithBadAccess) {
    QtScheduler scheduler;
    QString error;
    std::unique_ptr<X11Connection> other = X11Connection::open(QByteArray(), &error);
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other->get());
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 0x66);
    ASSERT_NE(codes, nullptr);
    const xcb_keycode_t f = codes[0];
    std::free(codes);
    xcb_key_symbols_free(symbols);
    const uint16_t combination = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    std::free(xcb_request_check(other->get(),
                                xcb_grab_key_checked(other->get(), 1, other->root(), combination, f,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

    X11HotKey hotKey(*client, scheduler);
    EXPECT_EQ(hotKey.registerHotKey(), XCB_ACCESS); // BadAccess, 10

    other.reset(); // the other client goes away with its grab
    // The server drops the grab once it notices the closed connection, which
    // may come after our next request on a busy machine.
    int status = XCB_ACCESS;
    for (QDeadlineTimer deadline(10000); status == XCB_ACCESS && !deadline.hasExpired();) {
        status = hotKey.registerHotKey();
        if (status == XCB_ACCESS) {
            QThread::msleep(10);
        }
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(hotKey.registerHotKey(), 0); // already registered
    hotKey.unregisterHotKey();
    EXPECT_EQ(hotKey.registerHotKey(), 0);
}

TEST_F(X11ServerTest, ScreensComeFromRandRWithTheWorkArea) {
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    cardinals(root, X11Atom::_NET_WORKAREA, {0, 0, 1280, 1000});
    sync();
    X11SharedState shared;
    X11Screens screens(*client, shared);
    ASSERT_EQ(screens.screens().size(), 1);
    EXPECT_EQ(screens.screens().first().frame, QRectF(0, 0, 1280, 1024));
    EXPECT_EQ(screens.screens().first().visibleFrame, QRectF(0, 24, 1280, 1000));
    EXPECT_EQ(shared.coordinates().primaryMonitor(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(X11Screens::primaryFirst({QRect(0, 0, 1, 1), QRect(1, 0, 2, 2)}, 1),
              (QList<QRect>{QRect(1, 0, 2, 2), QRect(0, 0, 1, 1)}));
}

TEST_F(X11ServerTest, ScreenChangesAreAnnouncedOnlyWhenSomethingChanged) {
    X11SharedState shared;
    X11Screens screens(*client, shared);
    int changes = 0;
    screens.setChangeHandler([&] { ++changes; });
    ASSERT_EQ(screens.screens().size(), 1);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    auto deliver = [&] {
        sync();
        client->dispatchPendingEvents();
    };

    // The RandR notification a hot-plug brings, with nothing changed: no
    // announcement.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    ASSERT_NE(randr, nullptr);
    char event[32] = {};
    event[0] = static_cast<char>(randr->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, event);
    deliver();
    EXPECT_EQ(changes, 0);

    // A panel reserves the bottom 30 pixels: the visible frame shrinks and
    // the change is announced once.
    cardinals(root, X11Atom::_NET_CURRENT_DESKTOP, {0});
    cardinals(root, X11Atom::_NET_WORKAREA, {0, 0, 1280, 994});
    deliver();
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(screens.screens().size(), 1);
    EXPECT_EQ(screens.screens().first().visibleFrame, QRectF(0, 30, 1280, 994));
}

TEST_F(X11ServerTest, WorkspaceDescribesApplicationsFromTheirWindows) {
    const xcb_window_t editor = window(QRect(0, 0, 400, 300));
    cardinals(editor, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(::getpid())});
    static const char klass[] = "editor\0ExEditor";
    text(editor, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, std::string(klass, sizeof klass));
    text(editor, atom(X11Atom::_GTK_APPLICATION_ID), atom(X11Atom::UTF8_STRING),
         "org.example.Editor");
    const xcb_window_t tray = window(QRect(0, 0, 40, 40));
    cardinals(tray, X11Atom::_NET_WM_PID, {4000000});
    atoms(tray, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_SKIP_TASKBAR});
    static const char trayClass[] = "tray\0Tray";
    text(tray, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, std::string(trayClass, sizeof trayClass));
    publish(X11Atom::_NET_CLIENT_LIST, {editor, tray});
    cardinals(root, X11Atom::_NET_ACTIVE_WINDOW, {editor}, XCB_ATOM_WINDOW);
    sync();

    QtScheduler scheduler;
    X11Workspace workspace(*client, *query, state, scheduler);
    const QList<OmbryRunningApplication> apps = workspace.runningApplications();
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].pid, ::getpid());
    EXPECT_EQ(apps[0].bundleIdentifier, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(apps[0].activationPolicy, OmbryActivationPolicy::regular);
    EXPECT_FALSE(apps[0].isTerminated);
    EXPECT_EQ(apps[1].bundleIdentifier, QStringLiteral("Tray"));
    EXPECT_EQ(apps[1].localizedName, QStringLiteral("Tray"));
    EXPECT_EQ(apps[1].activationPolicy, OmbryActivationPolicy::accessory);
    EXPECT_TRUE(apps[1].isTerminated); // no such process
    ASSERT_TRUE(workspace.frontmostApplication().has_value());
    EXPECT_EQ(workspace.frontmostApplication()->pid, ::getpid());
    EXPECT_EQ(workspace.runningApplication(4000000)->bundleIdentifier, QStringLiteral("Tray"));
    EXPECT_FALSE(workspace.runningApplication(12345).has_value());
}

// A window manager that replaces another makes a window active before it
// lists the windows again: the front application is announced once it is
// known, or nothing would ever ask for it again.
TEST_F(X11ServerTest, TheFrontApplicationIsAnnouncedWhenItsWindowsAreListedAfterTheActivation) {
    const xcb_window_t editor = window(QRect(0, 0, 400, 300));
    cardinals(editor, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(::getpid())});
    // What the platform selects on the root for the workspace.
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    sync();

    QtScheduler scheduler;
    X11Workspace workspace(*client, *query, state, scheduler);
    int activations = 0;
    workspace.addObserver(WorkspacePort::Event::didActivateApplication,
                          [&activations] { ++activations; });
    const auto runFor = [this](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    };

    // Active, but listed nowhere yet: no front application to lock.
    cardinals(root, X11Atom::_NET_ACTIVE_WINDOW, {editor}, XCB_ATOM_WINDOW);
    sync();
    runFor(300);
    EXPECT_FALSE(workspace.frontmostApplication().has_value());
    const int beforeListed = activations;

    // Listed: the same window, the same process, announced again.
    publish(X11Atom::_NET_CLIENT_LIST, {editor});
    sync();
    runFor(500);
    ASSERT_TRUE(workspace.frontmostApplication().has_value());
    EXPECT_EQ(workspace.frontmostApplication()->pid, ::getpid());
    EXPECT_EQ(activations, beforeListed + 1);

    // Unlisted for a moment and listed again (the swap itself): announced
    // both times, and not again while nothing changes.
    publish(X11Atom::_NET_CLIENT_LIST, {});
    sync();
    runFor(300);
    EXPECT_FALSE(workspace.frontmostApplication().has_value());
    publish(X11Atom::_NET_CLIENT_LIST, {editor});
    sync();
    runFor(300);
    EXPECT_TRUE(workspace.frontmostApplication().has_value());
    EXPECT_EQ(activations, beforeListed + 3);
    publish(X11Atom::_NET_CLIENT_LIST, {editor});
    sync();
    runFor(300);
    EXPECT_EQ(activations, beforeListed + 3);
}

TEST_F(X11ServerTest, AccessibilityReadsFramesAndRefusesForeignElements) {
    const xcb_window_t back = window(QRect(50, 60, 300, 200));
    const xcb_window_t front = window(QRect(100, 50, 400, 300));
    for (xcb_window_t w : {back, front}) {
        cardinals(w, X11Atom::_NET_WM_PID, {300});
    }
    cardinals(front, X11Atom::_NET_FRAME_EXTENTS, {2, 2, 20, 2});
    text(front, atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Notes");
    atoms(back, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN});
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {back, front});
    sync();
    state.setCoordinates(X11Coordinates(QRect(0, 0, 1280, 1024)));
    X11Accessibility ax(*query, state);
    if (!ax.isProcessTrusted()) {
        GTEST_SKIP() << "running inside a Wayland session";
    }
    const OmbryAXResult windows =
        ax.copyAttribute(OmbryAXElement::application(300), OmbryAX::windows, 0.25);
    ASSERT_TRUE(windows.succeeded());
    EXPECT_EQ(std::get<QList<OmbryAXElement>>(windows.value),
              (QList<OmbryAXElement>{{300, front}, {300, back}}));
    const OmbryAXResult focused =
        ax.copyAttribute(OmbryAXElement::application(300), OmbryAX::focusedWindow, 0.25);
    EXPECT_EQ(std::get<OmbryAXElement>(focused.value), (OmbryAXElement{300, front}));

    const OmbryAXElement f{300, front};
    EXPECT_EQ(std::get<QPointF>(ax.copyAttribute(f, OmbryAX::position, 0.25).value),
              QPointF(98, 30));
    EXPECT_EQ(std::get<QSizeF>(ax.copyAttribute(f, OmbryAX::size, 0.25).value), QSizeF(404, 322));
    EXPECT_EQ(std::get<QString>(ax.copyAttribute(f, OmbryAX::title, 0.25).value), "Notes");
    EXPECT_EQ(std::get<bool>(ax.copyAttribute(f, OmbryAX::minimized, 0.25).value), false);
    EXPECT_EQ(std::get<bool>(ax.copyAttribute({300, back}, OmbryAX::minimized, 0.25).value), true);
    // Raising a minimised window does not restore it.
    EXPECT_NE(ax.performAction({300, back}, OmbryAX::raise, 0.2), OmbryAXError::success);
    // The element of another process, a vanished window, a bad pid.
    EXPECT_EQ(ax.copyAttribute({301, front}, OmbryAX::size, 0.25).error,
              OmbryAXError::invalidUIElement);
    EXPECT_EQ(ax.copyAttribute({300, 0x7FFFFFF}, OmbryAX::size, 0.25).error,
              OmbryAXError::invalidUIElement);
    EXPECT_EQ(ax.copyAttribute(OmbryAXElement::application(0), OmbryAX::windows, 0.25).error,
              OmbryAXError::invalidUIElement);
    EXPECT_TRUE(X11Accessibility::isWaylandSession("wayland", ""));
    EXPECT_TRUE(X11Accessibility::isWaylandSession("x11", "wayland-0"));
    EXPECT_FALSE(X11Accessibility::isWaylandSession("x11", ""));
}

// The geometry worker's sample (the focused window of the locked
// application, then its place and size) shares the window list's snapshot:
// while the window only moves it reads nothing, a changed window is read
// once per sample, and whichever caller reads a change first, the other one
// still sees it.
TEST_F(X11ServerTest, TheFocusedWindowIsReadOnlyWhenAnEventSaysMoreThanAMove) {
    std::vector<xcb_window_t> frames;
    std::vector<xcb_window_t> clients;
    for (int i = 0; i < 3; ++i) {
        const xcb_window_t frame = window(QRect(100 + 50 * i, 100, 420, 340));
        const xcb_window_t client = window(QRect(0, 0, 400, 300));
        xcb_reparent_window(c, client, frame, 10, 30);
        cardinals(client, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(500 + i)});
        cardinals(client, X11Atom::_NET_FRAME_EXTENTS, {10, 10, 30, 10});
        frames.push_back(frame);
        clients.push_back(client);
    }
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, clients);
    sync();
    const qint32 pid = 500;
    const xcb_window_t focused = clients[0];
    state.noteActivated(pid, focused);

    X11WindowList list(*query, state);
    X11Accessibility ax(*query, state);
    if (!ax.isProcessTrusted()) {
        GTEST_SKIP() << "running inside a Wayland session";
    }
    const AccessibilityReader reader(ax);
    auto rows = [&] { return list.copyWindowList({}).value_or(QList<OmbryWindowListRow>()); };
    // Requests sent on the query connection so far (a no-op request's
    // number), which counts reads that go around the snapshot too.
    auto requestNumber = [&] {
        const auto x = query->lease();
        return xcb_no_operation(x->get()).sequence;
    };
    ASSERT_EQ(rows().size(), 3);
    // The outer frame of the focused window as the server has it.
    auto serverFrame = [&] { return flipped(serverRect(focused).adjusted(-10, -30, 10, 10)); };

    struct Change {
        const char* what;
        std::function<void()> make;
        /// The list refreshes before the sample, as on every tick; else the
        /// sample comes first.
        bool listFirst;
        int sampleReads;
        int listReads;
    };
    const std::vector<Change> changes = {
        {"dragged", [&] { moveTo(frames[0], 300, 200); }, true, 0, 0},
        {"dragged, sampled before the list refreshes", [&] { moveTo(frames[0], 320, 210); }, false,
         0, 0},
        {"resized", [&] { resize(clients[0], 380, 280); }, true, 0, 1},
        {"resized, sampled before the list refreshes", [&] { resize(clients[0], 360, 260); }, false,
         1, 0},
        {"another window renamed, sampled before the list refreshes",
         [&] {
             text(clients[2], atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Later");
         },
         false, 0, 1},
        {"it and another window changed, sampled before the list refreshes",
         [&] {
             resize(clients[0], 370, 270);
             text(clients[1], atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Other");
         },
         false, 1, 1},
        {"renamed, sampled before the list refreshes",
         [&] { text(focused, atom(X11Atom::_NET_WM_NAME), atom(X11Atom::UTF8_STRING), "Mine"); },
         false, 1, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        sync();
        quint64 listReads = 0;
        QList<OmbryWindowListRow> listed;
        auto refreshList = [&] {
            const quint64 before = list.windowReadCount();
            listed = rows();
            listReads = list.windowReadCount() - before;
        };
        if (change.listFirst) {
            refreshList();
        }
        const quint64 before = list.windowReadCount();
        const unsigned int requestsBefore = requestNumber();
        const std::optional<QRectF> sample = reader.focusedWindow(pid, 1024);
        const unsigned int requests = requestNumber() - requestsBefore - 1;
        const quint64 sampleReads = list.windowReadCount() - before;
        if (!change.listFirst) {
            refreshList();
        }
        EXPECT_EQ(sampleReads, static_cast<quint64>(change.sampleReads));
        if (change.sampleReads == 0) {
            EXPECT_EQ(requests, 0u);
        }
        EXPECT_EQ(listReads, static_cast<quint64>(change.listReads));
        EXPECT_EQ(sample, serverFrame());
        ASSERT_NE(rowFor(listed, focused), nullptr);
        EXPECT_EQ(rowFor(listed, focused)->bounds, serverFrame());
    }
    const QList<OmbryWindowListRow> last = rows();
    EXPECT_EQ(rowFor(last, clients[2])->name, QStringLiteral("Later"));
    EXPECT_EQ(rowFor(last, clients[1])->name, QStringLiteral("Other"));
    EXPECT_EQ(rowFor(last, focused)->name, QStringLiteral("Mine"));

    // All of the application's windows (whole-application focus): from the
    // snapshot as well.
    moveTo(frames[0], 340, 220);
    sync();
    rows();
    const unsigned int requestsBefore = requestNumber();
    EXPECT_EQ(reader.windows(pid, 1024), QList<QRectF>{serverFrame()});
    EXPECT_EQ(requestNumber() - requestsBefore - 1, 1u); // the stacking list

    // Minimised: read, and no longer an answer.
    atoms(focused, X11Atom::_NET_WM_STATE, {X11Atom::_NET_WM_STATE_HIDDEN});
    sync();
    EXPECT_EQ(reader.focusedWindow(pid, 1024), std::nullopt);
}

TEST_F(X11ServerTest, CompositorIsWhoeverOwnsTheSelectionAndBlurIsAnEmptyRegion) {
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    const xcb_atom_t selection = X11Compositor::selectionAtom(c, client->screenNumber());
    ASSERT_NE(selection, static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    EXPECT_FALSE(X11Compositor::running(c, selection));
    EXPECT_FALSE(X11Compositor::running(c, XCB_ATOM_NONE));

    // Another client takes the selection, as a compositing manager does.
    QString error;
    std::unique_ptr<X11Connection> manager = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(manager, nullptr) << qPrintable(error);
    const xcb_window_t owner = xcb_generate_id(manager->get());
    xcb_create_window(manager->get(), XCB_COPY_FROM_PARENT, owner, manager->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(manager->get(), owner, selection, XCB_CURRENT_TIME);
    std::free(
        xcb_get_input_focus_reply(manager->get(), xcb_get_input_focus(manager->get()), nullptr));
    EXPECT_TRUE(X11Compositor::running(c, selection));
    EXPECT_TRUE(overlays.compositorRunning());
    // The selection goes with its owner's window.
    xcb_destroy_window(manager->get(), owner);
    std::free(
        xcb_get_input_focus_reply(manager->get(), xcb_get_input_focus(manager->get()), nullptr));
    EXPECT_FALSE(X11Compositor::running(c, selection));

    // The request is an empty CARDINAL region on the window itself.
    const xcb_window_t w = window(QRect(10, 10, 50, 50));
    EXPECT_FALSE(X11Compositor::requestBlurBehind(c, XCB_WINDOW_NONE));
    ASSERT_TRUE(X11Compositor::requestBlurBehind(c, w));
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, w, atom(X11Atom::_KDE_NET_WM_BLUR_BEHIND_REGION),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
        nullptr);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->type, static_cast<xcb_atom_t>(XCB_ATOM_CARDINAL));
    EXPECT_EQ(reply->format, 32);
    EXPECT_EQ(xcb_get_property_value_length(reply), 0);
    std::free(reply);
}

TEST_F(X11ServerTest, OverlayWindowsCarryTheirRoles) {
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    EXPECT_FALSE(overlays.compositorRunning());
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    std::unique_ptr<OverlayWindow> floating =
        overlays.createWindow(OverlayWindowKind::compatibility, QRectF(0, 0, 1280, 1024), "x");
    ASSERT_NE(panel->windowNumber(), 0);
    EXPECT_EQ(floating->title(), QString());
    EXPECT_FALSE(panel->isVisible());
    panel->orderBelow(12345, OmbryOrderingMethod::restackBelow);
    floating->orderFrontRegardless();
    floating->setClearRegions({QRectF(100, 100, 200, 200)}, 8);
    EXPECT_TRUE(panel->isVisible());
    client->flush();

    const auto id = static_cast<xcb_window_t>(panel->windowNumber());
    xcb_get_property_reply_t* name = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(X11Atom::_NET_WM_NAME), XCB_ATOM_ANY, 0, 64), nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                         xcb_get_property_value_length(name)),
              "ULVENOR_OMBRY_BACKDROP_0_0");
    std::free(name);
    xcb_get_property_reply_t* hints = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    ASSERT_NE(hints, nullptr);
    const auto* h = static_cast<const uint32_t*>(xcb_get_property_value(hints));
    EXPECT_EQ(h[0] & 1u, 1u); // InputHint present …
    EXPECT_EQ(h[1], 0u);      // … and false: never focused
    std::free(hints);

    // The floating window takes no input: its input shape is empty, and it
    // bypasses the window manager.
    const auto fid = static_cast<xcb_window_t>(floating->windowNumber());
    xcb_shape_get_rectangles_reply_t* input = xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, fid, XCB_SHAPE_SK_INPUT), nullptr);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->rectangles_len, 0u);
    std::free(input);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fid), nullptr);
    ASSERT_NE(attributes, nullptr);
    EXPECT_TRUE(attributes->override_redirect);
    std::free(attributes);
    // Without a compositor the hole is cut into the bounding shape.
    xcb_shape_query_extents_reply_t* extents =
        xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, fid), nullptr);
    ASSERT_NE(extents, nullptr);
    EXPECT_TRUE(extents->bounding_shaped);
    std::free(extents);

    panel->close();
    panel->close(); // a second close does nothing
    EXPECT_FALSE(panel->isVisible());
}

namespace {

/// The screen's pixels in rect (root window, 24-bit depth, 32 bits a pixel).
QImage grab(xcb_connection_t* c, xcb_window_t root, const QRect& rect) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        nullptr);
    QImage image(rect.size(), QImage::Format_RGB32);
    if (reply == nullptr) {
        image.fill(Qt::magenta);
        return image;
    }
    const auto* data = xcb_get_image_data(reply);
    for (int y = 0; y < rect.height(); ++y) {
        std::memcpy(image.scanLine(y), data + static_cast<ptrdiff_t>(y) * rect.width() * 4,
                    static_cast<size_t>(rect.width()) * 4);
    }
    std::free(reply);
    return image;
}

double meanGrey(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (area.width() * area.height());
}

/// The mean difference between horizontally neighbouring pixels: how sharp
/// the area is.
double neighbourContrast(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            sum += std::abs(qGray(image.pixel(x + 1, y)) - qGray(image.pixel(x, y)));
        }
    }
    return sum / ((area.width() - 1) * area.height());
}

OmbryLayerStyle frostedStyle(double strength) {
    const BackdropConfiguration config(BackdropMode::frost, QStringLiteral("#336699"), 0, strength,
                                       FrostTone::light, GlassDepth::frosted);
    return OmbryLayerRules::style(config, {OmbryAppearanceMode::light, OmbryColorScheme::light});
}

QList<xcb_atom_t> atomProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    QList<xcb_atom_t> result;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            result.append(data[i]);
        }
    }
    std::free(reply);
    return result;
}

/// The children of the root, bottom to top.
QList<xcb_window_t> rootChildren(xcb_connection_t* c, xcb_window_t root) {
    QList<xcb_window_t> result;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree != nullptr) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            result.append(children[i]);
        }
    }
    std::free(tree);
    return result;
}

} // namespace

// Without a compositor the backdrop cannot be translucent: it shows the
// screen behind it, kept by the server, blurred as strongly as the frost
// asks, and follows what changes there.
TEST_F(X11ServerTest, GlassBlursWhatLiesBehindTheBackdrop) {
    // Behind: a window whose left half is fine black and white stripes and
    // whose right half is white.
    const QRect patternRect(200, 200, 400, 200);
    const xcb_pixmap_t pattern = xcb_generate_id(c);
    xcb_create_pixmap(c, client->screen()->root_depth, pattern, root, 400, 200);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t white = client->screen()->white_pixel;
    const uint32_t black = client->screen()->black_pixel;
    xcb_create_gc(c, gc, pattern, 0, nullptr);
    paintStripes(pattern, gc);
    const xcb_window_t behind = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, behind, root, 200, 200, 400, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP,
                      &pattern);
    xcb_map_window(c, behind);
    made.push_back(behind);
    sync();

    GlassScene scene;
    ASSERT_NO_FATAL_FAILURE(makeGlassScene(patternRect, scene));
    OverlayWindow* panel = scene.panel.get();
    // No frost: every layer hidden, the screen looks as it did.
    panel->applyStyle(frostedStyle(0));
    panel->orderFrontRegardless();
    sync();
    const QImage clear = grab(c, root, patternRect);
    EXPECT_NEAR(neighbourContrast(clear, kStripes), scene.sharp, 2);
    EXPECT_NEAR(meanGrey(clear, kPlain), meanGrey(scene.before, kPlain), 2);

    // Some frost: the blur fades in by the glass's alpha (a third of the
    // sharp image still shows at 35 %, none from about 55 %), and the image
    // still follows the pattern: grey where the stripes were, light where it
    // was white.
    struct FrostCase {
        double strength;
        double contrastAtMost;
    };
    for (const FrostCase& f : {FrostCase{0.35, 0.3}, FrostCase{0.6, 0.05}}) {
        panel->applyStyle(frostedStyle(f.strength));
        // The first glass waits for the server to say what lies behind.
        QImage frosted;
        QElapsedTimer waited;
        waited.start();
        do {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            sync();
            frosted = grab(c, root, patternRect);
        } while (neighbourContrast(frosted, kStripes) >= scene.sharp * f.contrastAtMost &&
                 waited.elapsed() < 10000);
        if (qEnvironmentVariableIsSet("OMBRY_GLASS_SHOTS")) {
            frosted.save(QStringLiteral("glass-%1.png").arg(f.strength));
        }
        EXPECT_LT(neighbourContrast(frosted, kStripes), scene.sharp * f.contrastAtMost)
            << f.strength;
        EXPECT_GT(meanGrey(frosted, kPlain) - meanGrey(frosted, kStripes), 20) << f.strength;
        EXPECT_GT(meanGrey(frosted, kStripes), 60) << f.strength;
        EXPECT_LT(meanGrey(frosted, kStripes), 230) << f.strength;
    }
    panel->applyStyle(frostedStyle(0.35));
    sync();

    // The window behind turns black: the backdrop follows without being
    // told, from the server's damage reports.
    xcb_change_window_attributes(c, behind, XCB_CW_BACK_PIXEL, &black);
    xcb_clear_area(c, 0, behind, 0, 0, 0, 0);
    client->flush();
    EXPECT_LT(greyOnceBelow(patternRect, kPlain, 150), 150)
        << "the backdrop did not follow the window behind";

    // A small change repaints only around itself, and the result is the
    // same as painting everything anew.
    const xcb_rectangle_t spot{180, 80, 16, 16};
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &white);
    xcb_poly_fill_rectangle(c, behind, gc, 1, &spot);
    client->flush();
    const QRect spotOnScreen = QRect(180, 80, 16, 16).translated(patternRect.topLeft());
    const QRect spotInGrab = spotOnScreen.translated(-patternRect.topLeft());
    const double spotBefore = meanGrey(grab(c, root, patternRect), spotInGrab);
    QElapsedTimer waited;
    waited.start();
    QImage partial;
    while (waited.elapsed() < 10000) {
        client->dispatchPendingEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        sync();
        partial = grab(c, root, patternRect.united(spotOnScreen));
        if (meanGrey(partial, spotInGrab) > spotBefore + 30) {
            break;
        }
        QThread::msleep(20);
    }
    panel->applyStyle(frostedStyle(0.35)); // paints everything
    sync();
    const QImage whole = grab(c, root, patternRect.united(spotOnScreen));
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            worst =
                std::max(worst, std::abs(qGray(whole.pixel(x, y)) - qGray(partial.pixel(x, y))));
        }
    }
    EXPECT_GT(meanGrey(partial, spotInGrab), spotBefore + 30) << "the spot did not show";
    EXPECT_LE(worst, 2) << "a partial repaint differs from a full one";
    if (qEnvironmentVariableIsSet("OMBRY_GLASS_SHOTS")) {
        partial.save(QStringLiteral("glass-partial.png"));
        whole.save(QStringLiteral("glass-whole.png"));
    }

    // Full frost: the mist covers everything; nothing behind is legible.
    panel->applyStyle(frostedStyle(1));
    sync();
    const QImage full = grab(c, root, patternRect);
    EXPECT_LT(neighbourContrast(full, kStripes), 1);
    EXPECT_NEAR(meanGrey(full, kStripes), meanGrey(full, kPlain), 1);

    panel->close();
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pattern);
}

// The windows behind are kept off screen before the backdrop maps, so what
// the server keeps of them is what the screen showed, not the backdrop's own
// pixels. A window whose owner never repaints (here: drawn once, with no
// background for the server to paint) keeps showing in the glass, also
// while the backdrop covers it, and the glass follows its next drawing.
TEST_F(X11ServerTest, FirstGlassIsTheScreenAndStaysUntilTheWindowsBehindRepaint) {
    const QRect patternRect(200, 200, 400, 200);
    const xcb_window_t behind = xcb_generate_id(c);
    const uint32_t noBackground = XCB_BACK_PIXMAP_NONE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, behind, root, 200, 200, 400, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP,
                      &noBackground);
    xcb_map_window(c, behind);
    made.push_back(behind);
    sync();
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, behind, 0, nullptr);
    paintStripes(behind, gc);
    sync();
    GlassScene scene;
    ASSERT_NO_FATAL_FAILURE(makeGlassScene(patternRect, scene));
    OverlayWindow* panel = scene.panel.get();
    // Full mist on screen: nothing of the pattern is left there.
    panel->applyStyle(frostedStyle(1));
    panel->orderFrontRegardless();
    ASSERT_LT(neighbourContrast(
                  grabOnceMapped(static_cast<xcb_window_t>(panel->windowNumber()), patternRect),
                  kStripes),
              1);

    // No frost: the glass shows what was behind, sharp, although the window
    // never repainted and the screen under the backdrop holds only mist.
    panel->applyStyle(frostedStyle(0));
    sync();
    const QImage clear = grab(c, root, patternRect);
    EXPECT_NEAR(neighbourContrast(clear, kStripes), scene.sharp, 2);
    EXPECT_NEAR(meanGrey(clear, kPlain), meanGrey(scene.before, kPlain), 2);

    // Its owner draws again once the windows behind are kept off screen
    // (shortly after the backdrop showed): the glass follows from the
    // window's own contents.
    ASSERT_TRUE(becomesRedirected(behind));
    EXPECT_NEAR(neighbourContrast(grab(c, root, patternRect), kStripes), scene.sharp, 2)
        << "the screen copy was dropped before the window behind repainted";
    const xcb_rectangle_t rightHalf{200, 0, 200, 200};
    xcb_poly_fill_rectangle(c, behind, gc, 1, &rightHalf);
    client->flush();
    EXPECT_LT(greyOnceBelow(patternRect, kPlain, 60), 60)
        << "the backdrop did not follow the window behind";
    panel->close();
    xcb_free_gc(c, gc);
}

// The first glass, copied from the screen, leaves out the window the
// backdrop goes below: a white locked window over a black desktop does not
// brighten the glass around itself, neither in the copy nor once the
// windows behind are read themselves.
TEST_F(X11ServerTest, SnapshotGlassLeavesOutTheWindowInFront) {
    const uint32_t black = client->screen()->black_pixel;
    const uint32_t white = client->screen()->white_pixel;
    const xcb_window_t desk = filledWindow(QRect(0, 0, 1280, 1024), black);
    const xcb_window_t locked = filledWindow(QRect(400, 300, 300, 200), white);
    sync();
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    ASSERT_EQ(overlays.glassSource(), OmbryGlassSource::snapshot);
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    panel->applyStyle(frostedStyle(0.7));
    panel->orderBelow(locked, OmbryOrderingMethod::restackBelow);
    // A band just left of the locked window, within the blur's reach, and
    // one far from it.
    const QRect screen(0, 0, 1280, 1024);
    const QRect near(370, 320, 26, 160);
    const QRect far(100, 320, 26, 160);
    const QImage copied = grabOnceMapped(static_cast<xcb_window_t>(panel->windowNumber()), screen);
    EXPECT_NEAR(meanGrey(copied, near), meanGrey(copied, far), 2)
        << "the locked window shows in the first glass";
    ASSERT_TRUE(becomesRedirected(desk));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        client->dispatchPendingEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    sync();
    const QImage kept = grab(c, root, screen);
    EXPECT_NEAR(meanGrey(kept, near), meanGrey(kept, far), 2)
        << "the locked window shows in the glass of the windows behind";
    EXPECT_GT(meanGrey(kept, QRect(450, 350, 100, 100)), 250) << "the locked window is covered";
    panel->close();
}

// Without a compositor the backdrop shows only once its glass is made of
// what lies behind it: also of what the window in front covered, which
// exists nowhere until its owner paints it again. Here a white window lies
// wholly under a black locked one, over a black desktop, and its owner (on
// a connection of its own, as an application) paints it only when exposed.
// The first picture the backdrop shows is already the finished glass,
// brightened around the locked window by the white one below it.
TEST_F(X11ServerTest, FirstGlassShownIsMadeOfWhatTheWindowInFrontCovered) {
    const uint32_t black = client->screen()->black_pixel;
    filledWindow(QRect(0, 0, 1280, 1024), black);
    const QRect lockedRect(400, 300, 300, 200);
    sync(); // the desktop first, then the window below the locked one
    RepaintingWindow under(lockedRect, client->screen()->white_pixel);
    const xcb_window_t locked = filledWindow(lockedRect, black);
    sync();
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    ASSERT_EQ(overlays.glassSource(), OmbryGlassSource::snapshot);
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    const auto backdrop = static_cast<xcb_window_t>(panel->windowNumber());
    panel->applyStyle(frostedStyle(0.5));
    panel->orderBelow(locked, OmbryOrderingMethod::restackBelow);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(overlays.placementPending({static_cast<qint64>(backdrop)}))
        << "the backdrop mapped before what the locked window covered was read";
    const QRect screen(0, 0, 1280, 1024);
    // Bands just left of and above the locked window, well within the
    // blur's reach, and one far from it.
    const QRect left(392, 330, 7, 140);
    const QRect above(430, 292, 240, 7);
    const QRect far(100, 330, 7, 140);
    const QImage first = grabOnceMapped(backdrop, screen);
    EXPECT_FALSE(overlays.placementPending({static_cast<qint64>(backdrop)}));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        client->dispatchPendingEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    sync();
    const QImage settled = grab(c, root, screen);
    for (const QRect& band : {left, above}) {
        EXPECT_GT(meanGrey(settled, band), meanGrey(settled, far) + 8)
            << "the window below the locked one is not in the glass around it";
        EXPECT_NEAR(meanGrey(first, band), meanGrey(settled, band), 2)
            << "the first glass shown was not yet the finished one";
    }
    EXPECT_LT(meanGrey(settled, QRect(450, 350, 100, 100)), 5) << "the locked window is covered";
    panel->close();
}

// Another window activated is raised above the backdrop for as long as the
// restoration takes, then put back below it: the glass keeps it meanwhile,
// so nothing changes where it was when it goes back, instead of a patch
// blurred without it. Once it moves while above, the glass there follows.
TEST_F(X11ServerTest, WindowRaisedAboveTheBackdropStaysInItsGlassUntilItMoves) {
    const uint32_t black = client->screen()->black_pixel;
    const uint32_t white = client->screen()->white_pixel;
    const xcb_window_t desk = filledWindow(QRect(0, 0, 1280, 1024), black);
    const xcb_window_t other = filledWindow(QRect(100, 100, 300, 300), white);
    const xcb_window_t locked = window(QRect(700, 300, 300, 200));
    sync();
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    const auto backdrop = static_cast<xcb_window_t>(panel->windowNumber());
    panel->applyStyle(frostedStyle(0.7));
    panel->orderBelow(locked, OmbryOrderingMethod::restackBelow);
    ASSERT_TRUE(becomesRedirected(other));
    // Their owners repaint what the redirection kept of the screen.
    xcb_clear_area(c, 0, desk, 0, 0, 0, 0);
    xcb_clear_area(c, 0, other, 0, 0, 0, 0);
    settleFor(500);
    const QRect where(150, 150, 200, 200);
    const QImage before = grab(c, root, where);
    ASSERT_GT(meanGrey(before, QRect(0, 0, 200, 200)), 120)
        << "the other window is not in the glass";

    // Raised, then put back below before anything else happens.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, other, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    settleFor(400);
    const uint32_t below[] = {backdrop, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, other, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
    sync(); // on screen at once, before the backdrop hears of it
    const QImage back = grab(c, root, where);
    EXPECT_NEAR(meanGrey(back, QRect(0, 0, 200, 200)), meanGrey(before, QRect(0, 0, 200, 200)), 2)
        << "the glass was painted without the window while it stood above";
    settleFor(400);

    // Raised and moved away: where it was, the glass shows what is below.
    xcb_configure_window(c, other, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    settleFor(300);
    const uint32_t away[] = {800, 700};
    xcb_configure_window(c, other, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, away);
    settleFor(600);
    EXPECT_LT(meanGrey(grab(c, root, where), QRect(0, 0, 200, 200)),
              meanGrey(before, QRect(0, 0, 200, 200)) - 25)
        << "the window left its ghost in the glass";
    panel->close();
}

// The lock moves to another window: the glass is painted with the window it
// leaves before the window manager puts that one behind the backdrop, so
// that once covered, the glass there is already as it will stay, never the
// glass without it.
TEST_F(X11ServerTest, GlassHoldsTheWindowTheLockLeavesBeforeItGoesBehind) {
    const uint32_t black = client->screen()->black_pixel;
    const uint32_t white = client->screen()->white_pixel;
    const xcb_window_t desk = filledWindow(QRect(0, 0, 1280, 1024), black);
    const xcb_window_t next = filledWindow(QRect(100, 100, 300, 300), black);
    const xcb_window_t left = filledWindow(QRect(700, 300, 300, 200), white);
    sync();
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    const auto backdrop = static_cast<xcb_window_t>(panel->windowNumber());
    panel->applyStyle(frostedStyle(0.5));
    panel->orderBelow(left, OmbryOrderingMethod::restackBelow);
    ASSERT_TRUE(becomesRedirected(desk));
    settleFor(600);
    // Just left of the window the lock leaves, and over it.
    const QRect beside(692, 330, 7, 140);
    const QRect over(750, 350, 200, 100);
    const QRect screen(0, 0, 1280, 1024);
    const QImage locked = grab(c, root, screen);

    panel->orderBelow(next, OmbryOrderingMethod::restackBelow);
    // The window manager's part: the new window raised, the one the lock
    // left put behind the backdrop; on screen before the backdrop hears of
    // it.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, next, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    const uint32_t below[] = {backdrop, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, left, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
    sync();
    const QImage atOnce = grab(c, root, screen);
    settleFor(600);
    const QImage settled = grab(c, root, screen);
    EXPECT_GT(meanGrey(settled, beside), meanGrey(locked, beside) + 8)
        << "the window the lock left is not in the glass";
    EXPECT_NEAR(meanGrey(atOnce, beside), meanGrey(settled, beside), 2)
        << "beside the window the lock left, the glass changed after it went behind";
    EXPECT_NEAR(meanGrey(atOnce, over), meanGrey(settled, over), 2)
        << "the backdrop covered the window the lock left with glass painted without it";
    panel->close();
}

TEST_F(X11ServerTest, BackdropAsksForItsWindowManagerStateAgainBeforeEveryMap) {
    QtScheduler scheduler;
    X11OverlayWindows overlays(*client, state, scheduler);
    std::unique_ptr<OverlayWindow> panel = overlays.createWindow(
        OverlayWindowKind::stationary, QRectF(0, 0, 1280, 1024), "ULVENOR_OMBRY_BACKDROP_0_0");
    const auto id = static_cast<xcb_window_t>(panel->windowNumber());
    const QList<xcb_atom_t> wanted{atom(X11Atom::_NET_WM_STATE_SKIP_TASKBAR),
                                   atom(X11Atom::_NET_WM_STATE_SKIP_PAGER),
                                   atom(X11Atom::_NET_WM_STATE_STICKY)};
    for (OmbryOrderingMethod method : ombryAllOrderingMethods()) {
        panel->orderBelow(12345, method);
        sync();
        EXPECT_EQ(atomProperty(c, id, atom(X11Atom::_NET_WM_STATE)), wanted);
        // Withdrawn: the window manager takes the state away, as EWMH says.
        panel->orderOut();
        xcb_delete_property(c, id, atom(X11Atom::_NET_WM_STATE));
        xcb_delete_property(c, id, atom(X11Atom::_NET_WM_DESKTOP));
        sync();
    }
    panel->orderFrontRegardless();
    sync();
    EXPECT_EQ(atomProperty(c, id, atom(X11Atom::_NET_WM_STATE)), wanted);
    EXPECT_EQ(X11WindowQuery::cardinal(c, id, atom(X11Atom::_NET_WM_DESKTOP), XCB_ATOM_CARDINAL),
              0xFFFFFFFFu);
}

TEST_F(X11ServerTest, WindowManagerPresenceIsNeverWaitedOnAndAtMostOneQuestionOld) {
    X11WindowManagerPresence presence(c, root);
    // Nothing known yet: the first question waits for its answer.
    EXPECT_FALSE(presence.running());
    // Another client starts managing the root window. Each question answers
    // from the reply to the one before, then asks again.
    QString error;
    std::unique_ptr<X11Connection> manager = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(manager, nullptr) << qPrintable(error);
    sync(); // the request sent by the first question is answered
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_change_window_attributes(manager->get(), manager->root(), XCB_CW_EVENT_MASK, &redirect);
    std::free(
        xcb_get_input_focus_reply(manager->get(), xcb_get_input_focus(manager->get()), nullptr));
    EXPECT_FALSE(presence.running()) << "the answer asked before the change";
    sync();
    EXPECT_TRUE(presence.running());
    // The manager goes away (its connection closes, as when it dies); the
    // server lets go of its redirection once it notices.
    manager.reset();
    bool running = true;
    for (QDeadlineTimer deadline(10000); running && !deadline.hasExpired();) {
        sync();
        running = presence.running();
    }
    EXPECT_FALSE(running);
}

TEST_F(X11ServerTest, FloatingBackdropStaysBelowOurWindowsDocksAndMenus) {
    const uint32_t watchRoot = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &watchRoot);
    // Read where the main thread waits for the server, and on a worker of
    // the query connection (the application's way).
    for (const bool onWorker : {false, true}) {
        SCOPED_TRACE(onWorker ? "read on a worker" : "read in place");
        // Another application's window in a frame, our own window and a dock
        // above it, a menu on top; the stacking list as a window manager
        // keeps it.
        const xcb_window_t frame = window(QRect(0, 0, 500, 400));
        const xcb_window_t foreign = window(QRect(0, 0, 480, 360));
        xcb_reparent_window(c, foreign, frame, 10, 30);
        cardinals(foreign, X11Atom::_NET_WM_PID, {4000001});
        const xcb_window_t behind = window(QRect(0, 0, 300, 300));
        cardinals(behind, X11Atom::_NET_WM_PID, {4000002});
        const uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(c, behind, XCB_CONFIG_WINDOW_STACK_MODE, &below);
        const xcb_window_t ours = window(QRect(600, 100, 300, 300));
        cardinals(ours, X11Atom::_NET_WM_PID, {static_cast<uint32_t>(::getpid())});
        const xcb_window_t dock = window(QRect(0, 990, 1280, 34));
        cardinals(dock, X11Atom::_NET_WM_PID, {4000003});
        atoms(dock, X11Atom::_NET_WM_WINDOW_TYPE, {X11Atom::_NET_WM_WINDOW_TYPE_DOCK});
        const xcb_window_t menu = xcb_generate_id(c);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, menu, root, 620, 120, 150, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(c, menu);
        publish(X11Atom::_NET_CLIENT_LIST_STACKING, {behind, foreign, ours, dock});
        sync();

        QtScheduler scheduler;
        X11OverlayWindows overlays(*client, state, scheduler,
                                   onWorker ? X11Connection::open(QByteArray(), nullptr) : nullptr);
        std::unique_ptr<OverlayWindow> floating =
            overlays.createWindow(OverlayWindowKind::compatibility, QRectF(0, 0, 1280, 1024), "");
        const auto overlay = static_cast<xcb_window_t>(floating->windowNumber());
        floating->orderFrontRegardless();
        sync();
        QList<xcb_window_t> children = rootChildren(c, root);
        EXPECT_EQ(children.indexOf(overlay), children.indexOf(frame) + 1);
        EXPECT_LT(children.indexOf(overlay), children.indexOf(ours));
        EXPECT_LT(children.indexOf(overlay), children.indexOf(dock));
        EXPECT_LT(children.indexOf(overlay), children.indexOf(menu));
        EXPECT_GT(children.indexOf(overlay), children.indexOf(behind));

        const auto settleUntil = [&](const std::function<bool()>& done, int ms = 5000) {
            for (QDeadlineTimer deadline(ms); !deadline.hasExpired();) {
                client->dispatchPendingEvents();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                sync();
                children = rootChildren(c, root);
                if (done()) {
                    return;
                }
                QThread::msleep(10);
            }
        };
        // The window manager raises the window behind over everything: the
        // backdrop follows it there, still below the menu.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, behind, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_configure_window(c, menu, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        publish(X11Atom::_NET_CLIENT_LIST_STACKING, {foreign, ours, dock, behind});
        sync();
        settleUntil([&] { return children.indexOf(overlay) == children.indexOf(behind) + 1; });
        EXPECT_EQ(children.indexOf(overlay), children.indexOf(behind) + 1);
        EXPECT_LT(children.indexOf(overlay), children.indexOf(menu));
        EXPECT_FALSE(overlays.floatingWindowsCovered());

        // The X server's order changes while the window manager's list stays
        // (a raise it has not published yet): the restack among the root's
        // children is heard, and the backdrop is back above soon after.
        xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        sync();
        settleUntil([&] { return children.indexOf(overlay) > children.indexOf(frame); });
        EXPECT_GT(children.indexOf(overlay), children.indexOf(frame));
        EXPECT_GT(children.indexOf(overlay), children.indexOf(behind));
        EXPECT_FALSE(overlays.floatingWindowsCovered());

        // Hidden, and shown again after the window behind was raised over
        // everything meanwhile: back at its level, directly above it.
        floating->orderOut();
        sync();
        xcb_configure_window(c, behind, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        publish(X11Atom::_NET_CLIENT_LIST_STACKING, {foreign, ours, dock, behind});
        sync();
        floating->orderFrontRegardless();
        settleUntil([&] { return children.indexOf(overlay) == children.indexOf(behind) + 1; });
        EXPECT_EQ(children.indexOf(overlay), children.indexOf(behind) + 1);
        EXPECT_FALSE(overlays.floatingWindowsCovered());

        floating.reset();
        for (const xcb_window_t w : {menu, dock, ours, behind, foreign, frame}) {
            xcb_destroy_window(c, w);
            made.erase(std::remove(made.begin(), made.end(), w), made.end());
        }
        sync();
    }
}

TEST_F(X11ServerTest, FloatingBackdropStaysAboveANewlyMappedFrame) {
    // A window manager publishes the new client in its list first, then maps
    // its frame just below its own top windows (the dock here) and stacks
    // its other frames below it: the backdrop ends below all of them. icewm
    // does so, and its frames are override-redirect.
    const uint32_t watchRoot = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &watchRoot);
    for (const auto& [overrideRedirectFrames, onWorker] :
         {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
        SCOPED_TRACE(overrideRedirectFrames ? "override-redirect frames" : "managed frames");
        SCOPED_TRACE(onWorker ? "read on a worker" : "read in place");
        std::vector<xcb_window_t> own;
        const auto frameWith = [&](QRect geometry, uint32_t pid, xcb_window_t* client) {
            const xcb_window_t frame = xcb_generate_id(c);
            const uint32_t redirect = overrideRedirectFrames ? 1 : 0;
            xcb_create_window(
                c, XCB_COPY_FROM_PARENT, frame, root, static_cast<int16_t>(geometry.x()),
                static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
                static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &redirect);
            *client = window(QRect(0, 0, geometry.width() - 20, geometry.height() - 40));
            xcb_reparent_window(c, *client, frame, 10, 30);
            cardinals(*client, X11Atom::_NET_WM_PID, {pid});
            own.insert(own.end(), {frame, *client});
            return frame;
        };
        xcb_window_t focused = XCB_WINDOW_NONE;
        const xcb_window_t focusedFrame = frameWith(QRect(500, 420, 500, 400), 4000021, &focused);
        xcb_map_window(c, focusedFrame);
        const xcb_window_t dock = window(QRect(0, 990, 1280, 34));
        own.push_back(dock);
        cardinals(dock, X11Atom::_NET_WM_PID, {4000022});
        atoms(dock, X11Atom::_NET_WM_WINDOW_TYPE, {X11Atom::_NET_WM_WINDOW_TYPE_DOCK});
        publish(X11Atom::_NET_CLIENT_LIST_STACKING, {focused, dock});
        sync();

        QtScheduler scheduler;
        X11OverlayWindows overlays(*client, state, scheduler,
                                   onWorker ? X11Connection::open(QByteArray(), nullptr) : nullptr);
        std::unique_ptr<OverlayWindow> floating =
            overlays.createWindow(OverlayWindowKind::compatibility, QRectF(0, 0, 1280, 1024), "");
        const auto overlay = static_cast<xcb_window_t>(floating->windowNumber());
        floating->orderFrontRegardless();
        sync();
        QList<xcb_window_t> children = rootChildren(c, root);
        ASSERT_EQ(children.indexOf(overlay), children.indexOf(focusedFrame) + 1);
        ASSERT_LT(children.indexOf(overlay), children.indexOf(dock));

        const auto settle = [&] {
            client->dispatchPendingEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            sync();
        };
        xcb_window_t added = XCB_WINDOW_NONE;
        const xcb_window_t addedFrame = frameWith(QRect(100, 80, 260, 170), 4000023, &added);
        publish(X11Atom::_NET_CLIENT_LIST_STACKING, {focused, added, dock});
        sync();
        settle();
        const uint32_t belowDock[] = {dock, XCB_STACK_MODE_BELOW};
        xcb_map_window(c, addedFrame);
        xcb_configure_window(c, addedFrame,
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, belowDock);
        const uint32_t belowAdded[] = {addedFrame, XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, focusedFrame,
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, belowAdded);
        sync();
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
            settle();
            children = rootChildren(c, root);
            if (children.indexOf(overlay) > children.indexOf(addedFrame)) {
                break;
            }
            QThread::msleep(10);
        }
        EXPECT_GT(children.indexOf(overlay), children.indexOf(addedFrame));
        EXPECT_LT(children.indexOf(overlay), children.indexOf(dock));
        EXPECT_FALSE(overlays.floatingWindowsCovered());

        floating.reset();
        // Clients before their frames, which would take them along.
        for (auto w = own.rbegin(); w != own.rend(); ++w) {
            xcb_destroy_window(c, *w);
            made.erase(std::remove(made.begin(), made.end(), *w), made.end());
        }
        sync();
    }
}

TEST_F(X11ServerTest, WindowsWithoutAPidAreOwnedThroughTheirLeaderOrTheirClient) {
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    const xcb_window_t leader = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, leader, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    made.push_back(leader);
    cardinals(leader, X11Atom::_NET_WM_PID, {4000010});
    const xcb_window_t led = window(QRect(0, 0, 300, 300));
    cardinals(led, X11Atom::WM_CLIENT_LEADER, {leader}, XCB_ATOM_WINDOW);
    const xcb_window_t local = window(QRect(0, 0, 300, 300));
    text(local, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
    const xcb_window_t remote = window(QRect(0, 0, 300, 300));
    text(remote, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, "elsewhere.example");
    const xcb_window_t anonymous = window(QRect(0, 0, 300, 300));
    // A client of another process that names no pid (an Xaw program): its
    // owner comes from the same one request as this test's own window's.
    QProcess other;
    other.start(QStringLiteral("xlogo"), {});
    ASSERT_TRUE(other.waitForStarted(10000)) << "xlogo is missing";
    xcb_window_t otherWindow = XCB_WINDOW_NONE;
    QDeadlineTimer deadline(10000);
    while (otherWindow == XCB_WINDOW_NONE && !deadline.hasExpired()) {
        for (const xcb_window_t child : rootChildren(c, root)) {
            auto* reply = xcb_get_property_reply(
                c, xcb_get_property(c, 0, child, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 16),
                nullptr);
            if (reply != nullptr && xcb_get_property_value_length(reply) >= 5 &&
                std::memcmp(xcb_get_property_value(reply), "xlogo", 5) == 0) {
                otherWindow = child;
            }
            std::free(reply);
        }
        QThread::msleep(20);
    }
    ASSERT_NE(otherWindow, XCB_WINDOW_NONE) << "xlogo showed no window";
    publish(X11Atom::_NET_CLIENT_LIST_STACKING, {led, local, otherWindow, remote, anonymous});
    sync();

    X11WindowList list(*query, state);
    const auto rows = list.copyWindowList({});
    ASSERT_TRUE(rows.has_value());
    ASSERT_NE(rowFor(*rows, led), nullptr);
    EXPECT_EQ(rowFor(*rows, led)->ownerPID, 4000010);
    // The window's own X client is this test: its pid, for a window made on
    // this machine only (a forwarded client's connection is a proxy's).
    ASSERT_NE(rowFor(*rows, local), nullptr);
    EXPECT_EQ(rowFor(*rows, local)->ownerPID, ::getpid());
    ASSERT_NE(rowFor(*rows, otherWindow), nullptr);
    EXPECT_EQ(rowFor(*rows, otherWindow)->ownerPID, other.processId());
    EXPECT_EQ(rowFor(*rows, remote), nullptr);
    EXPECT_EQ(rowFor(*rows, anonymous), nullptr);
    other.kill();
    other.waitForFinished(10000);
}

// The glass starts when a backdrop shows (a toggle during a flood among
// others): what the root holds is asked for, never waited for. While a
// window manager holds the server, the start returns at once and the stack
// is not ready (a backdrop stays hidden rather than show the background
// alone); once the grab ends it is, and it holds what the root held then,
// not before: a window destroyed and one made during the grab.
TEST_F(X11ServerTest, TheGlassStartsWithoutWaitingForAServerGrab) {
    X11RenderFormats formats(c);
    X11BehindWindows behind(*client, formats);
    ASSERT_TRUE(behind.extensionsPresent());
    WatchingBackdrop backdrop;
    backdrop.area = QRect(0, 0, 800, 600);
    backdrop.window = window(backdrop.area);
    const QRect goneRect(50, 50, 100, 100);
    const xcb_window_t gone = window(goneRect); // in front of the backdrop
    sync();

    QString error;
    std::unique_ptr<X11Connection> holder = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(holder, nullptr) << qPrintable(error);
    xcb_connection_t* h = holder->get();
    xcb_grab_server(h);
    xcb_destroy_window(h, gone);
    const QRect madeRect(400, 300, 120, 90);
    const xcb_window_t made = xcb_generate_id(h);
    xcb_create_window(h, XCB_COPY_FROM_PARENT, made, root, static_cast<int16_t>(madeRect.x()),
                      static_cast<int16_t>(madeRect.y()), static_cast<uint16_t>(madeRect.width()),
                      static_cast<uint16_t>(madeRect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(h, made);
    std::free(xcb_get_input_focus_reply(h, xcb_get_input_focus(h), nullptr));

    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    std::thread releaser([&] {
        for (int i = 0; i < 100 && !started; ++i) {
            QThread::msleep(50);
        }
        QThread::msleep(200);
        released = true;
        xcb_ungrab_server(h);
        xcb_flush(h);
    });
    behind.addWatcher(&backdrop);
    for (int i = 0; i < 5; ++i) {
        client->dispatchPendingEvents();
        QThread::msleep(20);
    }
    const bool startedDuringGrab = !released;
    const bool readyDuringGrab = behind.ready() || backdrop.readies > 0;
    started = true;
    releaser.join();
    EXPECT_TRUE(startedDuringGrab) << "the start waited for the grab";
    EXPECT_FALSE(readyDuringGrab) << "ready before the server answered";

    ASSERT_TRUE(untilReady(behind));
    EXPECT_EQ(backdrop.readies, 1);
    // In front of the backdrop: the window made during the grab, not the
    // one destroyed.
    EXPECT_EQ(behind.inFront(backdrop), QRegion(madeRect));

    // From now on the structure events keep the stack: one more in front.
    const QRect laterRect(600, 100, 80, 80);
    const xcb_window_t later = xcb_generate_id(h);
    xcb_create_window(h, XCB_COPY_FROM_PARENT, later, root, static_cast<int16_t>(laterRect.x()),
                      static_cast<int16_t>(laterRect.y()), static_cast<uint16_t>(laterRect.width()),
                      static_cast<uint16_t>(laterRect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(h, later);
    std::free(xcb_get_input_focus_reply(h, xcb_get_input_focus(h), nullptr));
    const QRegion both = QRegion(madeRect) + QRegion(laterRect);
    QElapsedTimer waited;
    waited.start();
    while (behind.inFront(backdrop) != both && waited.elapsed() < 10000) {
        client->dispatchPendingEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(behind.inFront(backdrop), both);
    behind.removeWatcher(&backdrop);
    xcb_destroy_window(h, made);
    xcb_destroy_window(h, later);
    xcb_flush(h);
}

// A flood of windows made while another client holds the server: the stack
// asks for their attributes a batch at a time (never all at once, which
// would fill the socket behind the grab), and every one is asked for in the
// end, the windows that never map (answered, never looked at) included.
TEST_F(X11ServerTest, TheGlassStackTakesAFloodOfWindowsInBatches) {
    X11RenderFormats formats(c);
    X11BehindWindows behind(*client, formats);
    ASSERT_TRUE(behind.extensionsPresent());
    WatchingBackdrop backdrop;
    backdrop.area = QRect(0, 0, 800, 600);
    backdrop.window = window(backdrop.area);
    sync();
    behind.addWatcher(&backdrop);
    ASSERT_TRUE(untilReady(behind));
    ASSERT_TRUE(behind.inFront(backdrop).isEmpty());

    QString error;
    std::unique_ptr<X11Connection> holder = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(holder, nullptr) << qPrintable(error);
    xcb_connection_t* h = holder->get();
    const auto make = [&](const QRect& r) {
        const xcb_window_t w = xcb_generate_id(h);
        xcb_create_window(h, XCB_COPY_FROM_PARENT, w, root, static_cast<int16_t>(r.x()),
                          static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                          static_cast<uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    };
    std::vector<xcb_window_t> flood;
    xcb_grab_server(h);
    for (int i = 0; i < 700; ++i) {
        flood.push_back(make(QRect(700, 500, 50, 50))); // never mapped
    }
    QRegion expected;
    for (int i = 0; i < 300; ++i) {
        const QRect r(i % 20 * 30, i / 20 * 30, 20, 20);
        flood.push_back(make(r));
        xcb_map_window(h, flood.back());
        expected += r;
    }
    std::free(xcb_get_input_focus_reply(h, xcb_get_input_focus(h), nullptr));
    for (int i = 0; i < 5; ++i) {
        client->dispatchPendingEvents();
        QThread::msleep(10);
    }
    xcb_ungrab_server(h);
    std::free(xcb_get_input_focus_reply(h, xcb_get_input_focus(h), nullptr));

    QElapsedTimer waited;
    waited.start();
    while (behind.inFront(backdrop) != expected && waited.elapsed() < 20000) {
        client->dispatchPendingEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(behind.inFront(backdrop), expected);
    behind.removeWatcher(&backdrop);
    for (const xcb_window_t w : flood) {
        xcb_destroy_window(h, w);
    }
    xcb_flush(h);
}

// An event handler asks for a flush after the turn: with the event pump
// running, the request reaches the server without anyone flushing again.
TEST_F(X11ServerTest, AFlushAskedForIsWrittenAfterTheTurn) {
    QString error;
    std::unique_ptr<X11Connection> pumped = X11Connection::open(QByteArray(), &error);
    ASSERT_NE(pumped, nullptr) << qPrintable(error);
    pumped->startEventPump([] {});
    const xcb_window_t w = window(QRect(10, 10, 50, 50));
    sync();
    xcb_map_window(pumped->get(), w);
    pumped->flushSoon();
    bool mapped = false;
    for (QDeadlineTimer deadline(10000); !mapped && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        mapped = a != nullptr && a->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(a);
        if (!mapped) {
            QThread::msleep(10);
        }
    }
    EXPECT_TRUE(mapped);
}
