#pragma once

// A simulated desktop with a controller on it, for scenario tests in virtual
// time. The controller is built but not started; settings come from an
// in-memory store (fill `store` before calling build() to start from given
// settings). The backdrop styles see a fixed light appearance.
//
//   ControllerHarness h;
//   const qint32 editor = h.launch("org.example.Editor", "Editor");
//   const qint64 notes = h.openWindow(editor, {100, 100, 800, 600}, "Notes");
//   h.start();
//   EXPECT_EQ(h.controller().pinnedWindow()->id, notes);

#include "engine/OmbryController.h"
#include "platform/MemorySettingsStore.h"
#include "platform/sim/SimulatedDesktop.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class ControllerHarness {
public:
    /// A fresh desktop and store; the controller is built on first use.
    ControllerHarness();
    ~ControllerHarness();

    SimulatedDesktop& desktop() { return *desktop_; }
    SimulatedWorld& world() { return desktop_->world(); }
    MemorySettingsStore& store() { return store_; }
    /// Installs a predecessor store for the controller's migration; call
    /// before the controller is built.
    void setPredecessor(const QJsonObject& values);

    /// Builds the controller now (from the store's current values) unless it
    /// exists already.
    OmbryController& build();
    /// The controller, built on first use.
    OmbryController& controller() { return build(); }

    /// Starts the controller and runs the work it posted.
    void start();

    /// Starts a regular application (in front unless told otherwise) and
    /// delivers the workspace notifications.
    qint32 launch(const QString& bundleID, const QString& name, bool activate = true);
    /// Opens an ordinary window on top of the stack.
    qint64 openWindow(qint32 pid, const QRectF& frame, const QString& title = QString());

    /// Moves virtual time on, running whatever falls due.
    void advance(double seconds) { desktop_->advance(seconds); }
    /// Runs posted work without moving time.
    void runPending() { desktop_->runPending(); }
    /// Waits (real time, generous deadline) for the geometry and raiser
    /// queues to finish what was submitted, then runs what they posted.
    bool settleWorkers(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// Pumps posted work until no geometry read is in flight.
    bool waitForSample(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    /// Every change of the backdrop status since the controller was built
    /// (or the history was cleared), in order; the status at creation and
    /// repeats of the same status are not listed.
    const QList<OmbryBackdropStatus>& statusHistory() const { return statuses_; }
    void clearStatusHistory() { statuses_.clear(); }

    /// The live overlay windows of one kind.
    QList<SimulatedOverlayWindow*> overlays(OverlayWindowKind kind) const;
    /// Whether any overlay window of that kind is shown.
    bool anyOverlayVisible(OverlayWindowKind kind) const;

private:
    std::unique_ptr<SimulatedDesktop> desktop_;
    MemorySettingsStore store_;
    std::optional<MemorySettingsStore> predecessor_;
    std::unique_ptr<OmbryController> controller_;
    QList<OmbryBackdropStatus> statuses_;
    OmbryBackdropStatus lastStatus_ = OmbryBackdropStatus::paused;
};
