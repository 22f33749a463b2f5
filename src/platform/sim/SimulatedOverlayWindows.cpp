#include "platform/sim/SimulatedOverlayWindows.h"

#include "platform/sim/SimulatedOverlayWindow.h"
#include "platform/sim/SimulatedWorld.h"

SimulatedOverlayWindows::SimulatedOverlayWindows(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

std::unique_ptr<OverlayWindow> SimulatedOverlayWindows::createWindow(OverlayWindowKind kind,
                                                                     const QRectF& screenFrame,
                                                                     const QString& title) {
    ++created_;
    return std::make_unique<SimulatedOverlayWindow>(world_, kind, screenFrame, title);
}

QList<OmbryOrderingMethod> SimulatedOverlayWindows::orderingMethods() const {
    return world_->orderingMethods();
}

std::optional<QList<qint64>>
SimulatedOverlayWindows::serverStackingOrder(const QList<qint64>& windows) const {
    if (!serverStackingKnown_) {
        return std::nullopt;
    }
    return world_->serverStackingOrder(windows);
}
