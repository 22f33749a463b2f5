/*
 * Presents one overlay as a thin handle on a window held by the shared world, addressed by the
 * number the constructor gets from registering. Ordering calls go to the world, while styles and
 * clear regions are only stored and counted here. Once closed_ is set, these calls do nothing and
 * isVisible() answers false. Closing and destruction both lead to one unregistering.
 */
#include "platform/sim/SimulatedOverlayWindow.h"

#include "platform/sim/SimulatedWorld.h"

namespace {
// Window layers: ordinary windows sit on 0, floating windows on 3.
constexpr qint64 floatingLayer = 3;
} // namespace

SimulatedOverlayWindow::SimulatedOverlayWindow(std::shared_ptr<SimulatedWorld> world,
                                               OverlayWindowKind kind, const QRectF& frame,
                                               const QString& title)
    : world_(std::move(world)), kind_(kind), frame_(frame),
      title_(kind == OverlayWindowKind::stationary ? title : QString()) {
    // The window starts unmapped in the world, so isVisible() stays false until an ordering call
    // shows it.
    number_ = world_->registerOverlay(this, frame_, title_,
                                      kind == OverlayWindowKind::stationary ? 0 : floatingLayer);
}

SimulatedOverlayWindow::~SimulatedOverlayWindow() {
    if (!closed_) {
        world_->unregisterOverlay(this, number_);
    }
}

bool SimulatedOverlayWindow::isVisible() const {
    if (closed_) {
        return false;
    }
    // The world may have dropped the number through closeWindow(), so the optional is tested
    // before mapped is read.
    const auto w = world_->window(number_);
    return w && w->mapped;
}

void SimulatedOverlayWindow::orderBelow(qint64 windowNumber, OmbryOrderingMethod method) {
    if (!closed_) {
        world_->orderOverlayBelow(number_, windowNumber, method);
    }
}

void SimulatedOverlayWindow::orderFrontRegardless() {
    if (!closed_) {
        world_->orderOverlayFront(number_);
    }
}

void SimulatedOverlayWindow::orderOut() {
    if (!closed_) {
        world_->orderOverlayOut(number_);
    }
}

void SimulatedOverlayWindow::close() {
    if (!closed_) {
        // Keeps the destructor, or a second close(), from unregistering again.
        closed_ = true;
        world_->unregisterOverlay(this, number_);
    }
}

void SimulatedOverlayWindow::applyStyle(const OmbryLayerStyle& style) {
    if (!closed_) {
        style_ = style;
        ++styleApplies_;
    }
}

void SimulatedOverlayWindow::setClearRegions(const QList<QRectF>& holes, double cornerRadius) {
    if (!closed_) {
        holes_ = holes;
        cornerRadius_ = cornerRadius;
        ++holeUpdates_;
    }
}

void SimulatedOverlayWindow::setClickHandler(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

bool SimulatedOverlayWindow::click() {
    if (closed_ || kind_ != OverlayWindowKind::stationary || !isVisible() || !clickHandler_) {
        return false;
    }
    clickHandler_();
    return true;
}
