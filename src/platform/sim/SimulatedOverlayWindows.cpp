/*
 * Creates overlays in the shared world and answers stacking queries from it. The numbers kept in
 * made_ decide which windows count as not yet placed while placement is pending; they stay there
 * after a window closes.
 */
#include "platform/sim/SimulatedOverlayWindows.h"

#include "platform/sim/SimulatedOverlayWindow.h"
#include "platform/sim/SimulatedWorld.h"

#include <algorithm>

SimulatedOverlayWindows::SimulatedOverlayWindows(std::shared_ptr<SimulatedWorld> world)
    : world_(std::move(world)) {}

std::unique_ptr<OverlayWindow> SimulatedOverlayWindows::createWindow(OverlayWindowKind kind,
                                                                     const QRectF& screenFrame,
                                                                     const QString& title) {
    ++created_;
    auto window = std::make_unique<SimulatedOverlayWindow>(world_, kind, screenFrame, title);
    made_.append(window->windowNumber());
    return window;
}

QList<OmbryOrderingMethod> SimulatedOverlayWindows::orderingMethods() const {
    return world_->orderingMethods();
}

std::optional<QList<qint64>>
SimulatedOverlayWindows::serverStackingOrder(const QList<qint64>& windows) const {
    // No value means the order is unknown, which differs from an empty list, where none of the
    // windows is on screen.
    if (!serverStackingKnown_) {
        return std::nullopt;
    }
    QList<qint64> order = world_->serverStackingOrder(windows);
    if (placementPending_) {
        // With order 7, 3, 5 and window 3 made here, the answer is 7, 5.
        order.removeIf([this](qint64 number) { return made_.contains(number); });
    }
    return order;
}

bool SimulatedOverlayWindows::placementPending(const QList<qint64>& windows) const {
    return placementPending_ && std::any_of(windows.begin(), windows.end(), [this](qint64 number) {
               return made_.contains(number);
           });
}
