/*
 * Creates the backdrops, numbers them and passes layout changes on to those still alive. Each
 * window enters a shared list when built and leaves it when destroyed; layoutChanged() and
 * extensionAppeared() walk a copy of that list. The layout cache supplies screen positions, our
 * own windows and the focus, while stacking is read straight from the bridge. The list holds plain
 * pointers, since whoever called createWindow() owns the window.
 */
#include "platform/wayland/GnomeOverlayWindows.h"

#include "platform/wayland/GnomeOverlayWindow.h"
#include "platform/wayland/GnomeShellBridge.h"
#include "platform/wayland/GnomeShellLayout.h"
#include "platform/wayland/SwayLayoutCache.h"

#include <QSet>

#include <unistd.h>

namespace {
/// Backdrop numbers start far above the shell's window ids, so that they
/// never name a client's window.
constexpr qint64 kFirstNumber = qint64(1) << 40;

/// A screen frame (y up from the primary screen's bottom) in the shell's
/// layout coordinates (y down).
QRect toLayout(const SwayLayout& layout, const QRectF& frame) {
    // With a primary output of 1920 x 1080 at the origin, a frame at x 1920, y 0, sized 1280 x
    // 720, starts at y 1080 - 0 - 720 = 360. toAlignedRect() rounds outwards, so fractions never
    // leave an edge uncovered.
    const QRect primary = layout.primaryOutput() ? layout.primaryOutput()->rect : QRect();
    const double baseline = static_cast<double>(primary.y()) + primary.height();
    return QRectF(frame.x() + primary.x(), baseline - frame.y() - frame.height(), frame.width(),
                  frame.height())
        .toAlignedRect();
}
} // namespace

GnomeOverlayWindows::GnomeOverlayWindows(WaylandConnection& connection, GnomeShellBridge& bridge,
                                         const SwayLayoutCache& layout)
    : connection_(connection), bridge_(bridge), layout_(layout), nextNumber_(kFirstNumber) {}

std::unique_ptr<OverlayWindow> GnomeOverlayWindows::createWindow(OverlayWindowKind kind,
                                                                 const QRectF& screenFrame,
                                                                 const QString& title) {
    lastKind_ = kind;
    const std::optional<SwayLayout> layout = layout_.snapshot();
    // Without a layout there is no primary output to convert against, so the frame is taken as it
    // is, with y not turned over.
    const QRect layoutRect = layout ? toLayout(*layout, screenFrame) : screenFrame.toAlignedRect();
    const qint32 self = static_cast<qint32>(::getpid());
    // Captures this, so the windows may call it only while this object lives. Backdrops belong to
    // this process too and are left out, or a picture would be cleared where another backdrop
    // lies.
    auto ownWindows = [this, self]() {
        QList<QRect> rects;
        if (const std::optional<SwayLayout> now = layout_.snapshot()) {
            for (const SwayWindow& w : now->windows) {
                if (w.pid == self && w.visible && !GnomeShellLayout::backdropNumber(w.appId)) {
                    rects.append(w.rect);
                }
            }
        }
        return rects;
    };
    /// Leaves the live list with the window.
    class Tracked final : public GnomeOverlayWindow {
    public:
        Tracked(std::shared_ptr<QList<GnomeOverlayWindow*>> live, WaylandConnection& c,
                GnomeShellBridge& b, OverlayWindowKind kind, const QRectF& frame, const QRect& rect,
                const QString& title, qint64 number, OwnWindows own)
            : GnomeOverlayWindow(c, b, kind, frame, rect, title, number, std::move(own)),
              live_(std::move(live)) {
            live_->append(this);
        }
        // Runs before the base destructor, so the list never offers a window that is being torn
        // down. The list is shared, so it is still there even if the window outlives this object.
        ~Tracked() override { live_->removeAll(this); }

    private:
        std::shared_ptr<QList<GnomeOverlayWindow*>> live_;
    };
    return std::make_unique<Tracked>(live_, connection_, bridge_, kind, screenFrame, layoutRect,
                                     title, nextNumber_++, ownWindows);
}

std::optional<OmbryGlassSource> GnomeOverlayWindows::glassSource() const {
    // Before the first window lastKind_ is empty and counts as stationary. The version is asked
    // for only in compatibility mode, as that may wait on the bus.
    const bool compatibility = lastKind_ == OverlayWindowKind::compatibility;
    return glassSourceFor(compatibility,
                          compatibility ? bridge_.extensionVersion() : std::optional<uint>());
}

OmbryGlassSource GnomeOverlayWindows::glassSourceFor(bool compatibility,
                                                     std::optional<uint> extensionVersion) {
    // Not answering: nothing shows, and the version that will answer is
    // not known yet.
    if (compatibility && extensionVersion &&
        *extensionVersion < GnomeShellBridge::overlayBlurVersion) {
        return OmbryGlassSource::flat;
    }
    return OmbryGlassSource::compositorBlur;
}

QList<OmbryOrderingMethod> GnomeOverlayWindows::orderingMethods() const {
    // One entry is enough because orderBelow() ignores the method it is given.
    return {ombryAllOrderingMethods().first()};
}

std::optional<QList<qint64>>
GnomeOverlayWindows::serverStackingOrder(const QList<qint64>& windows) const {
    // Asked afresh: the order right after a placement, not the one the last
    // change signal brought.
    const std::optional<QByteArray> json = bridge_.windowsJson();
    // The cached layout stands in only when no reply came; a reply that cannot be parsed gives
    // nullopt.
    const std::optional<SwayLayout> layout =
        json ? GnomeShellLayout::fromJson(*json) : layout_.snapshot();
    if (!layout) {
        return std::nullopt;
    }
    // The result follows the shell's order, not the caller's: asked for 7 and 9 when the shell
    // lists 9, 8, 7, it returns 9, 7. Hidden or unknown windows are missing from it.
    const QSet<qint64> wanted(windows.begin(), windows.end());
    QList<qint64> order;
    for (const SwayWindow& w : layout->windows) {
        if (w.visible && wanted.contains(w.id)) {
            order.append(w.id);
        }
    }
    return order;
}

void GnomeOverlayWindows::layoutChanged(const SwayLayout& before, const SwayLayout& after) {
    const std::optional<SwayWindow> focused = after.focusedWindow();
    const std::optional<SwayWindow> was = before.focusedWindow();
    // Only the moment of gaining focus counts as a click; a backdrop that keeps the focus through
    // later changes is not clicked again.
    const bool backdropTookFocus = focused && GnomeShellLayout::backdropNumber(focused->appId) &&
                                   (!was || was->id != focused->id);
    // Copied: a click handler may close windows.
    const QList<GnomeOverlayWindow*> live = *live_;
    for (GnomeOverlayWindow* window : live) {
        // An earlier handler in this loop may have destroyed this window, so its pointer is looked
        // up before use.
        if (!live_->contains(window)) {
            continue;
        }
        // Relies on the layout giving a backdrop's window its backdrop number as id.
        if (backdropTookFocus && window->windowNumber() == focused->id) {
            window->clicked();
        } else {
            window->ownWindowsChanged();
        }
    }
}

void GnomeOverlayWindows::extensionAppeared() {
    const QList<GnomeOverlayWindow*> live = *live_;
    for (GnomeOverlayWindow* window : live) {
        window->extensionAppeared();
    }
}
