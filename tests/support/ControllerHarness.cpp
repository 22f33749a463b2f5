/*
 * Runs a real OmbryController on a simulated desktop, so that tests can launch applications, open
 * windows and look at the overlays that result. The controller is made on the first call of
 * build(), which start() and the two wait methods go through. Work happens partly on the
 * controller's worker queues and partly as pending work of the desktop, so the wait methods deal
 * with both before a test checks anything.
 */
#include "support/ControllerHarness.h"

#include "tracking/OmbryGeometrySampler.h"
#include "tracking/OmbryWindowRaiser.h"

#include <QObject>

ControllerHarness::ControllerHarness() : desktop_(makeSimulatedPlatform()) {}

ControllerHarness::~ControllerHarness() {
    // Let nothing wait on a held accessibility call while the queues drain.
    desktop_->world().holdAccessibility(false);
    // Destroyed by hand while desktop_, whose platform it was given, still exists.
    controller_.reset();
}

// Call this before the first build(), which decides once whether the controller gets a
// predecessor.
void ControllerHarness::setPredecessor(const QJsonObject& values) {
    predecessor_.emplace(values);
}

OmbryController& ControllerHarness::build() {
    if (!controller_) {
        const OmbryOverlayAppearanceSource light = [] { return OmbryOverlayAppearance{}; };
        controller_ = std::make_unique<OmbryController>(
            desktop_->platform(), store_, predecessor_ ? &*predecessor_ : nullptr, light);
        OmbryController* controller = controller_.get();
        // Read before connecting, so the initial status is not recorded. Later notifications add
        // to statuses_ only when the status differs from the last one seen.
        lastStatus_ = controller->backdropStatus();
        QObject::connect(controller, &OmbryController::objectDidChange, [this, controller] {
            const OmbryBackdropStatus status = controller->backdropStatus();
            if (status != lastStatus_) {
                statuses_.append(status);
                lastStatus_ = status;
            }
        });
    }
    return *controller_;
}

void ControllerHarness::start() {
    build().start();
    desktop_->runPending();
}

qint32 ControllerHarness::launch(const QString& bundleID, const QString& name, bool activate) {
    const qint32 pid =
        world().launchApplication(bundleID, name, OmbryActivationPolicy::regular, activate);
    desktop_->runPending();
    return pid;
}

// Unlike launch(), this does not run the pending work; that is left to the caller.
qint64 ControllerHarness::openWindow(qint32 pid, const QRectF& frame, const QString& title) {
    return world().openWindow(pid, frame, title);
}

bool ControllerHarness::settleWorkers(std::chrono::milliseconds timeout) {
    OmbryController& c = build();
    // The timeout applies to each queue separately, and the raiser is not waited for if the
    // sampler times out.
    const bool idle = c.geometrySampler().queue().waitUntilIdle(timeout) &&
                      c.windowRaiser().queue().waitUntilIdle(timeout);
    // Runs after the waits, and after a timeout too, to handle what is pending by then.
    desktop_->runPending();
    return idle;
}

bool ControllerHarness::waitForSample(std::chrono::milliseconds timeout) {
    OmbryController& c = build();
    // The condition already holds when no sample is in flight, so trigger one first.
    return desktop_->runUntil([&c] { return !c.geometryInFlight(); }, timeout);
}

QList<SimulatedOverlayWindow*> ControllerHarness::overlays(OverlayWindowKind kind) const {
    QList<SimulatedOverlayWindow*> result;
    for (SimulatedOverlayWindow* window : desktop_->overlayWindows()) {
        // Closed windows can still be in the desktop's list; hidden ones are kept here, and
        // anyOverlayVisible() tells them apart.
        if (window->kind() == kind && !window->isClosed()) {
            result.append(window);
        }
    }
    return result;
}

bool ControllerHarness::anyOverlayVisible(OverlayWindowKind kind) const {
    for (SimulatedOverlayWindow* window : overlays(kind)) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}
