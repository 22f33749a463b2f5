#include "platform/wayland/WaylandOverlayWindows.h"

#include "platform/SystemLogPort.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandOverlayWindow.h"

namespace {
/// Backdrop numbers start far above the compositor's container ids, so that
/// they never name a client's window.
constexpr qint64 kFirstNumber = qint64(1) << 40;
} // namespace

WaylandOverlayWindows::WaylandOverlayWindows(WaylandConnection& connection,
                                             const SwayLayoutCache& layout, SystemLogPort& log)
    : connection_(connection), layout_(layout), log_(log), nextNumber_(kFirstNumber) {}

std::unique_ptr<OverlayWindow> WaylandOverlayWindows::createWindow(OverlayWindowKind kind,
                                                                   const QRectF& screenFrame,
                                                                   const QString& title) {
    if (!glassLogged_) {
        glassLogged_ = true;
        log_.log(QStringLiteral(
            "[OMBRY] Glass: flat (a layer surface cannot see the windows behind it and the "
            "compositor offers no blur, so the glass is a flat sheet of the material)"));
    }
    QString outputName;
    if (const std::optional<SwayLayout> layout = layout_.snapshot()) {
        for (const SwayOutput& o : layout->outputs) {
            if (SwayLayoutCache::toScreen(*layout, o.rect) == screenFrame) {
                outputName = o.name;
                break;
            }
        }
    }
    return std::make_unique<WaylandOverlayWindow>(connection_, connection_.output(outputName),
                                                  kind, screenFrame, title, nextNumber_++);
}

std::optional<OmbryGlassSource> WaylandOverlayWindows::glassSource() const {
    // Blur through the KDE request is not made yet, so even a compositor
    // that offers it gets the flat sheet.
    return OmbryGlassSource::flat;
}

QList<OmbryOrderingMethod> WaylandOverlayWindows::orderingMethods() const {
    return ombryAllOrderingMethods();
}
