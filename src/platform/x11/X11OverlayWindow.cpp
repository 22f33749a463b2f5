#include "platform/x11/X11OverlayWindow.h"

#include "platform/x11/X11RootMessage.h"
#include <xcb/xcbext.h>

#include "platform/desktop/LayerPainter.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Coordinates.h"
#include "platform/x11/X11GlassRenderer.h"
#include "platform/x11/X11WindowManagerPresence.h"

#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <QByteArray>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr uint32_t kRestackBelow = 1;
constexpr uint32_t kRestackAbove = 0;
// What lies behind changes at any rate; the glass follows at most once a
// frame, and less often as the area to paint again grows: the interval is
// proportional to its share of the window, from a frame (a twenty-fourth of
// the window or less) to a tenth of a second (a quarter or more), so the
// server spends about the same on the glass whatever moves behind it.
constexpr double kGlassFrameInterval = 1.0 / 60;
constexpr double kGlassRepaintInterval = 0.1;
constexpr double kGlassWholeShare = 0.25;
// It changes in bursts (an application switch restacks several windows
// within a few milliseconds): the glass waits a frame for the burst to end,
// so it is blurred once, and the switch's own requests are not queued
// behind a blur on the server.
constexpr double kGlassSettle = 1.0 / 60;
// Without a compositor, the windows behind a backdrop about to show are
// redirected first, and whatever stands in front (the locked window, the
// windows above it) covered parts of them that their owners paint only now:
// the backdrop shows once no such part has changed for this long, so that
// its first glass is already made of them, and at the latest this long
// after the redirection (an owner that never repaints).
constexpr double kCoveredRepaintQuiet = 0.05;
constexpr double kCoveredRepaintWait = 0.3;

xcb_visualid_t argbVisual(xcb_screen_t* screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        if (depths.data->depth != 32) {
            continue;
        }
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) {
                return visuals.data->visual_id;
            }
        }
    }
    return XCB_NONE;
}

void setProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                 uint8_t format, uint32_t count, const void* data) {
    if (property != XCB_ATOM_NONE) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, format, count, data);
    }
}

} // namespace

X11OverlayWindow::X11OverlayWindow(X11Connection& connection, const X11Coordinates& coordinates,
                                   OverlayWindowKind kind, const QRectF& screenFrame,
                                   const QString& title, bool composited,
                                   const X11GlassContext& glass)
    : connection_(connection), kind_(kind),
      title_(kind == OverlayWindowKind::stationary ? title : QString()), frame_(screenFrame),
      composited_(composited), glass_(glass),
      repaintTask_(
          glass.scheduler, kGlassRepaintInterval, [this]() { repaint(); }, kGlassSettle) {
    // A monitor may claim any size (RandR allows 32767 square on a small
    // screen): the window covers only what of it lies on the root window,
    // so nothing larger than the screen is ever made or painted.
    QRect full = coordinates.toRoot(screenFrame);
    full.setWidth(std::clamp(full.width(), 1, 32767));
    full.setHeight(std::clamp(full.height(), 1, 32767));
    const xcb_screen_t* screen = connection.screen();
    const QRect root(0, 0, std::max<int>(1, screen->width_in_pixels),
                     std::max<int>(1, screen->height_in_pixels));
    QRect rootRect = full & root;
    if (rootRect.isEmpty()) {
        rootRect = QRect(0, 0, 1, 1); // a monitor wholly off the root window
    }
    fullRect_ = full;
    size_ = rootRect.size();
    rootRect_ = rootRect;
    create(rootRect);
}

X11OverlayWindow::~X11OverlayWindow() {
    close();
}

void X11OverlayWindow::create(const QRect& rootRect) {
    xcb_connection_t* c = connection_.get();
    xcb_screen_t* screen = connection_.screen();
    xcb_visualid_t visual = screen->root_visual;
    depth_ = screen->root_depth;
    if (composited_) {
        const xcb_visualid_t argb = argbVisual(screen);
        if (argb != XCB_NONE) {
            visual = argb;
            depth_ = 32;
            colormap_ = xcb_generate_id(c);
            xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap_, screen->root, visual);
        } else {
            composited_ = false;
        }
    }
    window_ = xcb_generate_id(c);
    const bool compatibility = kind_ == OverlayWindowKind::compatibility;
    uint32_t mask =
        XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK;
    std::vector<uint32_t> values{
        0, 0, compatibility ? 1u : 0u,
        compatibility ? 0u : uint32_t(XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE)};
    if (colormap_ != XCB_NONE) {
        mask |= XCB_CW_COLORMAP;
        values.push_back(colormap_);
    }
    xcb_create_window(c, depth_, window_, screen->root, static_cast<int16_t>(rootRect.x()),
                      static_cast<int16_t>(rootRect.y()), static_cast<uint16_t>(rootRect.width()),
                      static_cast<uint16_t>(rootRect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      visual, mask, values.data());
    renderer_ = std::make_unique<X11GlassRenderer>(c, *glass_.formats, window_, depth_, size_);
    // The server repaints exposures from it; repaints only clear the area.
    const xcb_pixmap_t background = renderer_->pixmap();
    xcb_change_window_attributes(c, window_, XCB_CW_BACK_PIXMAP, &background);
    setProperties();
    if (compatibility) {
        // Every click goes to the windows below.
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (xfixes != nullptr && xfixes->present) {
            std::free(
                xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
            const xcb_xfixes_region_t region = xcb_generate_id(c);
            xcb_xfixes_create_region(c, region, 0, nullptr);
            xcb_xfixes_set_window_shape_region(c, window_, XCB_SHAPE_SK_INPUT, 0, 0, region);
            xcb_xfixes_destroy_region(c, region);
        } else {
            xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                                 XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0, 0, nullptr);
        }
    } else {
        handlerKey_ = connection_.addEventHandler(
            [this](const xcb_generic_event_t* event) { handleEvent(event); });
    }
    connection_.flush();
}

void X11OverlayWindow::setProperties() {
    xcb_connection_t* c = connection_.get();
    const X11Atoms& atoms = connection_.atoms();
    const QByteArray name = title_.toUtf8();
    setProperty(c, window_, XCB_ATOM_WM_NAME, atoms[X11Atom::UTF8_STRING], 8,
                static_cast<uint32_t>(name.size()), name.constData());
    setProperty(c, window_, atoms[X11Atom::_NET_WM_NAME], atoms[X11Atom::UTF8_STRING], 8,
                static_cast<uint32_t>(name.size()), name.constData());
    static const char kClass[] = "ulvenor-ombry\0UlvenorOmbry";
    setProperty(c, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kClass, kClass);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    setProperty(c, window_, atoms[X11Atom::_NET_WM_PID], XCB_ATOM_CARDINAL, 32, 1, &pid);
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) {
        setProperty(c, window_, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                    static_cast<uint32_t>(qstrlen(host)), host);
    }
    const bool compatibility = kind_ == OverlayWindowKind::compatibility;
    const xcb_atom_t type = compatibility ? atoms[X11Atom::_NET_WM_WINDOW_TYPE_UTILITY]
                                          : atoms[X11Atom::_NET_WM_WINDOW_TYPE_NORMAL];
    setProperty(c, window_, atoms[X11Atom::_NET_WM_WINDOW_TYPE], XCB_ATOM_ATOM, 32, 1, &type);
    setManagedState();
    // WM_HINTS: flags = InputHint, input = False: never focused.
    const uint32_t hints[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    setProperty(c, window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    // _WIN_HINTS: skip focus, the window menu and the task bar. Window
    // managers of the older hints (icewm among them) build their window
    // switcher from this, not from _NET_WM_STATE.
    const uint32_t winHints = 1 | 2 | 4;
    setProperty(c, window_, atoms[X11Atom::_WIN_HINTS], XCB_ATOM_CARDINAL, 32, 1, &winHints);
    // WM_NORMAL_HINTS: USPosition | USSize | PPosition | PSize, so the window
    // manager keeps the window on its screen.
    uint32_t sizeHints[18] = {};
    sizeHints[0] = 1 | 2 | 4 | 8;
    setProperty(c, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
    // _MOTIF_WM_HINTS: flags = decorations, decorations = none.
    const uint32_t motif[5] = {2, 0, 0, 0, 0};
    setProperty(c, window_, atoms[X11Atom::_MOTIF_WM_HINTS], atoms[X11Atom::_MOTIF_WM_HINTS], 32, 5,
                motif);
}

void X11OverlayWindow::setManagedState() {
    xcb_connection_t* c = connection_.get();
    const X11Atoms& atoms = connection_.atoms();
    const xcb_atom_t states[] = {atoms[X11Atom::_NET_WM_STATE_SKIP_TASKBAR],
                                 atoms[X11Atom::_NET_WM_STATE_SKIP_PAGER],
                                 atoms[X11Atom::_NET_WM_STATE_STICKY]};
    setProperty(c, window_, atoms[X11Atom::_NET_WM_STATE], XCB_ATOM_ATOM, 32, 3, states);
    const uint32_t allDesktops = 0xFFFFFFFFu;
    setProperty(c, window_, atoms[X11Atom::_NET_WM_DESKTOP], XCB_ATOM_CARDINAL, 32, 1,
                &allDesktops);
}

void X11OverlayWindow::place() {
    if (closed_) {
        return;
    }
    if (!mapped_) {
        mapped_ = true;
        updateWatching();
        waitForCoveredParts();
    }
    if (waitingSince_ != kOmbryDistantPast) {
        return; // placed once the glass is ready
    }
    if (const std::function<void()> placement = std::exchange(placement_, {})) {
        placement();
    }
    connection_.flush();
}

void X11OverlayWindow::waitForCoveredParts() {
    if (!watching_) {
        return; // the glass needs nothing of what lies behind
    }
    X11BehindWindows& behind = *glass_.behind;
    const OmbryTime now = glass_.scheduler.now();
    if (!behind.ready()) {
        // The server has not said yet what the root holds (a window manager
        // grabbing it during a flood holds the answer back): the window
        // stays unmapped, as it was, rather than show a glass without the
        // windows behind; behindReady() goes on from here.
        waitingSince_ = now;
        waitingForStack_ = true;
        return;
    }
    behind.keepWindows(now);
    if (now - behind.keptSince() >= kCoveredRepaintWait) {
        return; // kept long since, or by a compositor: complete
    }
    covered_ = behind.inFront(*this);
    if (covered_.isEmpty()) {
        return; // the screen showed every part of them
    }
    waitingSince_ = now;
    lastCoveredChange_ = now;
    waitTask_ =
        glass_.scheduler.postDelayed(kCoveredRepaintQuiet, [this]() { checkCoveredParts(); });
}

void X11OverlayWindow::checkCoveredParts() {
    waitTask_ = 0;
    const OmbryTime now = glass_.scheduler.now();
    const double quiet = kCoveredRepaintQuiet - (now - lastCoveredChange_);
    const double left = kCoveredRepaintWait - (now - glass_.behind->keptSince());
    if (quiet > 0 && left > 0) {
        waitTask_ =
            glass_.scheduler.postDelayed(std::min(quiet, left), [this]() { checkCoveredParts(); });
        return;
    }
    stopWaiting();
    place();
}

void X11OverlayWindow::stopWaiting() {
    glass_.scheduler.cancel(waitTask_);
    waitTask_ = 0;
    waitingSince_ = kOmbryDistantPast;
    waitingForStack_ = false;
    covered_ = QRegion();
}

void X11OverlayWindow::map() {
    if (onScreen_) {
        return;
    }
    // Painted before it shows, so it never flashes an empty sheet.
    repaintAll();
    // A window manager removes _NET_WM_STATE and _NET_WM_DESKTOP from a
    // withdrawn window; without them again the next map would bring the
    // backdrop into the taskbar, window cycling and one desktop only.
    setManagedState();
    xcb_map_window(connection_.get(), window_);
    onScreen_ = true;
}

void X11OverlayWindow::sendRestack(xcb_window_t window, xcb_window_t sibling, uint32_t detail) {
    // Source 2: a pager.
    x11SendRootMessage(connection_.get(), connection_.root(), window,
                       connection_.atoms()[X11Atom::_NET_RESTACK_WINDOW],
                       {2, sibling, detail, 0, 0});
}

void X11OverlayWindow::sendActivate(xcb_window_t window) {
    x11SendRootMessage(connection_.get(), connection_.root(), window,
                       connection_.atoms()[X11Atom::_NET_ACTIVE_WINDOW],
                       {2, XCB_CURRENT_TIME, 0, 0, 0});
}

void X11OverlayWindow::sendConfigureBelow(xcb_window_t sibling) {
    // ICCCM 4.1.5: a restack relative to a window that is not our sibling
    // (the window manager reparents both) goes to the root as a synthetic
    // ConfigureRequest. SendEvent always carries 32 bytes.
    char buffer[32] = {};
    auto* request = reinterpret_cast<xcb_configure_request_event_t*>(buffer);
    request->response_type = XCB_CONFIGURE_REQUEST;
    request->stack_mode = XCB_STACK_MODE_BELOW;
    request->parent = connection_.root();
    request->window = window_;
    request->sibling = sibling;
    request->value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
    xcb_send_event(connection_.get(), 0, connection_.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   buffer);
}

void X11OverlayWindow::orderBelow(qint64 windowNumber, OmbryOrderingMethod method) {
    if (closed_) {
        return;
    }
    // Nothing here waits for the window manager: the coordinator reads the
    // stacking order a little later and judges the result from it.
    const bool valid = windowNumber > 0 && windowNumber <= 0xFFFFFFFFll;
    const xcb_window_t before = anchor_;
    anchor_ = valid ? static_cast<xcb_window_t>(windowNumber) : xcb_window_t(XCB_WINDOW_NONE);
    if (onScreen_ && watching_ && before != XCB_WINDOW_NONE && before != anchor_) {
        // The lock moves: the window it leaves will go behind the backdrop
        // as soon as the window manager has put the new one in front. Its
        // glass is painted now, hidden under the window itself, so that
        // when the backdrop covers it the glass is already as it will be.
        // The window the lock moves to stays in the glass meanwhile; once
        // raised it covers its own part, and the repaint that follows the
        // restacking leaves it out.
        leaving_ = before;
        repaintAll();
        leaving_ = XCB_WINDOW_NONE;
    }
    placement_ = [this, valid, method]() {
        const xcb_window_t anchor = anchor_;
        if (valid && !glass_.windowManager->running()) {
            // Nobody manages the stack (the window manager died): the
            // request goes to the server itself, before the window shows,
            // so the backdrop never covers everything. Both are the root's
            // children.
            const uint32_t values[] = {anchor, XCB_STACK_MODE_BELOW};
            xcb_configure_window(connection_.get(), window_,
                                 XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
            map();
            return;
        }
        map();
        if (!valid) {
            return;
        }
        switch (method) {
        case OmbryOrderingMethod::restackBelow:
            sendRestack(window_, anchor, kRestackBelow);
            break;
        case OmbryOrderingMethod::raiseBackdropThenWindow:
            sendRestack(window_, XCB_WINDOW_NONE, kRestackAbove);
            sendRestack(anchor, XCB_WINDOW_NONE, kRestackAbove);
            break;
        case OmbryOrderingMethod::configureBelow:
            sendConfigureBelow(anchor);
            break;
        case OmbryOrderingMethod::raiseBackdropThenActivate:
            sendRestack(window_, XCB_WINDOW_NONE, kRestackAbove);
            sendActivate(anchor);
            break;
        }
    };
    place();
}

void X11OverlayWindow::orderFrontRegardless() {
    if (closed_) {
        return;
    }
    anchor_ = XCB_WINDOW_NONE;
    placement_ = [this]() {
        map();
        // A compatibility window's place in the stack is kept by the
        // factory (X11OverlayWindows); a stationary one asks to go on top.
        if (kind_ == OverlayWindowKind::stationary) {
            sendRestack(window_, XCB_WINDOW_NONE, kRestackAbove);
        }
    };
    place();
}

void X11OverlayWindow::orderOut() {
    if (closed_ || !mapped_) {
        return;
    }
    mapped_ = false;
    placement_ = nullptr;
    stopWaiting();
    updateWatching();
    if (!onScreen_) {
        return; // it was waiting for the windows behind: never shown
    }
    xcb_unmap_window(connection_.get(), window_);
    onScreen_ = false;
    if (kind_ == OverlayWindowKind::stationary) {
        // ICCCM withdrawal: a synthetic UnmapNotify to the root. SendEvent
        // always carries 32 bytes; the event structure is shorter.
        char buffer[32] = {};
        auto* event = reinterpret_cast<xcb_unmap_notify_event_t*>(buffer);
        event->response_type = XCB_UNMAP_NOTIFY;
        event->event = connection_.root();
        event->window = window_;
        xcb_send_event(connection_.get(), 0, connection_.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       buffer);
    }
    connection_.flush();
}

void X11OverlayWindow::close() {
    if (closed_) {
        return;
    }
    orderOut();
    closed_ = true;
    repaintTask_.cancel();
    if (frameFence_) {
        xcb_discard_reply(connection_.get(), *frameFence_);
        frameFence_.reset();
    }
    if (handlerKey_ != 0) {
        connection_.removeEventHandler(handlerKey_);
        handlerKey_ = 0;
    }
    xcb_connection_t* c = connection_.get();
    renderer_.reset();
    xcb_destroy_window(c, window_);
    if (colormap_ != XCB_NONE) {
        xcb_free_colormap(c, colormap_);
        colormap_ = XCB_NONE;
    }
    connection_.flush();
    clickHandler_ = nullptr;
}

void X11OverlayWindow::applyStyle(const OmbryLayerStyle& style) {
    if (closed_) {
        return;
    }
    style_ = style;
    // Compositors that blur ask for the region; empty means the whole window.
    const xcb_atom_t blur = connection_.atoms()[X11Atom::_KDE_NET_WM_BLUR_BEHIND_REGION];
    if (blur != XCB_ATOM_NONE) {
        if (composited_ && glass_.source == OmbryGlassSource::compositorBlur &&
            LayerPainter::glassVisible(style)) {
            xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, window_, blur,
                                XCB_ATOM_CARDINAL, 32, 0, nullptr);
        } else {
            xcb_delete_property(connection_.get(), window_, blur);
        }
    }
    updateWatching();
    if (!watching_ && waitingSince_ != kOmbryDistantPast) {
        // Its glass no longer needs the windows behind: nothing to wait for.
        stopWaiting();
        place();
        return;
    }
    // A hidden window is painted when it shows.
    if (onScreen_) {
        repaintAll();
    }
}

void X11OverlayWindow::setClearRegions(const QList<QRectF>& holes, double cornerRadius) {
    if (closed_) {
        return;
    }
    holes_ = holes;
    cornerRadius_ = cornerRadius;
    // With a compositor the corners are cut smooth in the pixels, and the
    // shape leaves their squares in place; without one the shape steps.
    // Only holes of rounded windows get smooth corners; the glass masks one
    // radius, the largest asked for.
    QList<QRect> roundedHoles;
    double radius = 0;
    const QList<QRect> images = holeRects();
    for (qsizetype i = 0; i < images.size(); ++i) {
        if (holeRadius(i) > 0) {
            roundedHoles.append(images[i]);
            radius = std::max(radius, holeRadius(i));
        }
    }
    const QList<QRect> corners =
        renderer_->setHoleCorners(roundedHoles, static_cast<int>(std::lround(radius)));
    // A hidden window is painted whole when it shows.
    for (const QRect& square : corners) {
        if (onScreen_ && style_) {
            repaintArea(square);
        }
    }
    updateBoundingShape();
    connection_.flush();
}

double X11OverlayWindow::holeRadius(qsizetype index) const {
    return index < holeRadii_.size() ? holeRadii_[index] : cornerRadius_;
}

QList<QRect> X11OverlayWindow::holeRects() const {
    // Holes come in the screen frame's coordinates (origin bottom left);
    // the window may be only the part of that frame on the root window.
    const QPoint clipped = rootRect_.topLeft() - fullRect_.topLeft();
    QList<QRect> rects;
    for (const QRectF& hole : holes_) {
        rects.append(
            QRect(static_cast<int>(std::lround(hole.x())),
                  static_cast<int>(std::lround(fullRect_.height() - hole.y() - hole.height())),
                  static_cast<int>(std::lround(hole.width())),
                  static_cast<int>(std::lround(hole.height())))
                .translated(-clipped));
    }
    return rects;
}

void X11OverlayWindow::repaintArea(const QRect& area) {
    // What lies behind is as the glass last saw it: the corners are painted
    // again from the blur already made.
    const QRect painted = renderer_->paint(
        style_.value_or(OmbryLayerStyle{}), glass_.source, composited_,
        [this](xcb_render_picture_t target, const QRect& clip) { composeBehind(target, clip); },
        area, false);
    if (!painted.isEmpty()) {
        xcb_clear_area(connection_.get(), 0, window_, static_cast<int16_t>(painted.x()),
                       static_cast<int16_t>(painted.y()), static_cast<uint16_t>(painted.width()),
                       static_cast<uint16_t>(painted.height()));
    }
}

void X11OverlayWindow::updateBoundingShape() {
    // The holes are united: a dialog over its parent window, both kept
    // clear, is clear where they overlap too. With a compositor a rounded
    // hole's corner squares stay in the shape (the glass fades them out);
    // without one the corners step.
    const QRect bounds(QPoint(0, 0), size_);
    const QList<QRect>& smooth = renderer_->holeCornerSquares();
    const QList<QRect> images = holeRects();
    QRegion cut;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QRect& image = images[i];
        const int radius = static_cast<int>(std::lround(holeRadius(i)));
        QRegion rounded;
        if (radius <= 0) {
            rounded = QRegion(image);
        } else if (smooth.isEmpty()) {
            for (const QRect& band : LayerPainter::roundedBands(image, radius)) {
                rounded += band;
            }
        } else {
            rounded = QRegion(image);
            for (const QRect& square : smooth) {
                if (image.contains(square)) {
                    rounded -= square;
                }
            }
        }
        cut += rounded;
    }
    const QRegion shape = QRegion(bounds).subtracted(cut);
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : shape) {
        rects.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                         static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
    }
    xcb_shape_rectangles(connection_.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
}

bool X11OverlayWindow::lastFrameTaken() {
    if (!frameFence_) {
        return true;
    }
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection_.get(), *frameFence_, &reply, &error) == 0) {
        return false;
    }
    std::free(reply);
    std::free(error);
    frameFence_.reset();
    return true;
}

void X11OverlayWindow::repaint() {
    if (closed_) {
        return;
    }
    xcb_connection_t* c = connection_.get();
    // The server has not taken the last repaint yet (another client holds
    // it, as a window manager grabbing it for every window of a flood does):
    // this one waits for a later turn, so that repaints never pile up in the
    // socket until a write blocks the main thread.
    if (!lastFrameTaken()) {
        repaintTask_.request();
        return;
    }
    if (watching_ && !glass_.behind->ready()) {
        // Painted whole once the windows behind are known.
        return;
    }
    const QRect painted = renderer_->paint(
        style_.value_or(OmbryLayerStyle{}), glass_.source, composited_,
        [this](xcb_render_picture_t target, const QRect& clip) { composeBehind(target, clip); },
        dirty_);
    dirty_ = QRect();
    if (!painted.isEmpty()) {
        xcb_clear_area(c, 0, window_, static_cast<int16_t>(painted.x()),
                       static_cast<int16_t>(painted.y()), static_cast<uint16_t>(painted.width()),
                       static_cast<uint16_t>(painted.height()));
        frameFence_ = xcb_get_input_focus(c).sequence;
    }
    connection_.flush();
}

void X11OverlayWindow::composeBehind(xcb_render_picture_t target, const QRect& clip) {
    X11BehindWindows& behind = *glass_.behind;
    // Kept before the window shows (place()); a style that needs them only
    // once it shows has them kept now, and their owners repaint what the
    // backdrop covered.
    behind.keepWindows(glass_.scheduler.now());
    behind.compose(*this, target, rootRect_, clip, leaving_);
}

void X11OverlayWindow::repaintAll() {
    repaintTask_.cancel();
    dirty_ = QRect();
    repaint();
}

void X11OverlayWindow::updateWatching() {
    const bool wanted = mapped_ && !closed_ && style_ &&
                        X11GlassRenderer::needsBehind(*style_, glass_.source, composited_);
    if (wanted == watching_) {
        return;
    }
    watching_ = wanted;
    if (wanted) {
        glass_.behind->addWatcher(this);
    } else {
        glass_.behind->removeWatcher(this);
        repaintTask_.cancel();
    }
}

void X11OverlayWindow::behindReady() {
    if (!waitingForStack_) {
        return; // shown already: the full repaint that comes with it does
    }
    waitingForStack_ = false;
    // Called from event dispatch: the window shows from the event loop.
    waitTask_ = glass_.scheduler.postDelayed(0, [this]() {
        waitTask_ = 0;
        waitingSince_ = kOmbryDistantPast;
        waitForCoveredParts();
        if (waitingSince_ == kOmbryDistantPast) {
            place();
        }
    });
}

void X11OverlayWindow::behindChanged(const QRect& rootArea) {
    if (waitingSince_ != kOmbryDistantPast) {
        // Not shown yet: it is painted whole when it shows, once what the
        // windows in front covered has stopped changing.
        if (rootArea.isNull() || covered_.intersects(rootArea)) {
            lastCoveredChange_ = glass_.scheduler.now();
        }
        return;
    }
    if (!onScreen_) {
        return;
    }
    const QRect all(QPoint(0, 0), size_);
    const QRect area = rootArea.isNull() ? all : rootArea.translated(-rootRect_.topLeft()) & all;
    if (area.isEmpty()) {
        return;
    }
    dirty_ = repaintTask_.isPending() ? dirty_.united(area) : area;
    if (!repaintTask_.isPending()) {
        const double share =
            double(dirty_.width()) * dirty_.height() / (double(size_.width()) * size_.height());
        repaintTask_.setMinInterval(std::clamp(kGlassRepaintInterval * share / kGlassWholeShare,
                                               kGlassFrameInterval, kGlassRepaintInterval));
    }
    repaintTask_.request();
}

void X11OverlayWindow::setClickHandler(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

void X11OverlayWindow::handleEvent(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS) {
        return;
    }
    const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
    if (press->event != window_) {
        return;
    }
    // Left and right clicks restore the locked window; wheel buttons (4–7)
    // and the rest are swallowed.
    if ((press->detail == 1 || press->detail == 3) && clickHandler_) {
        const std::function<void()> handler = clickHandler_;
        handler();
    }
}
