#pragma once

// The overlay window factory of the simulated desktop.

#include "platform/OverlayWindowPort.h"

#include <memory>

class SimulatedWorld;

class SimulatedOverlayWindows final : public OverlayWindowPort {
public:
    explicit SimulatedOverlayWindows(std::shared_ptr<SimulatedWorld> world);
    std::unique_ptr<OverlayWindow> createWindow(OverlayWindowKind kind, const QRectF& screenFrame,
                                                const QString& title) override;
    /// The methods set with SimulatedWorld::setOrderingMethods.
    QList<OmbryOrderingMethod> orderingMethods() const override;
    /// SimulatedWorld::serverStackingOrder, unless switched off.
    std::optional<QList<qint64>> serverStackingOrder(const QList<qint64>& windows) const override;
    /// Whether serverStackingOrder answers (on unless switched off).
    void setServerStackingKnown(bool known) { serverStackingKnown_ = known; }
    /// While pending, the windows made here are left out of
    /// serverStackingOrder and placementPending answers true: a compositor
    /// that has not mapped them yet.
    void setPlacementPending(bool pending) { placementPending_ = pending; }
    bool placementPending(const QList<qint64>& windows) const override;
    int createdCount() const { return created_; }
    std::optional<OmbryGlassSource> glassSource() const override { return glassSource_; }
    /// What glassSource() answers from now on.
    void setGlassSource(std::optional<OmbryGlassSource> source) { glassSource_ = source; }
    bool floatingWindowsCovered() const override { return floatingCovered_; }
    /// A window manager that keeps another window above the compatibility
    /// windows.
    void setFloatingWindowsCovered(bool covered) { floatingCovered_ = covered; }
    std::optional<double> followInterval() const override { return followInterval_; }
    /// A backend that hears of every move as it happens (KWin's script).
    void setFollowInterval(std::optional<double> seconds) { followInterval_ = seconds; }

private:
    std::shared_ptr<SimulatedWorld> world_;
    int created_ = 0;
    bool serverStackingKnown_ = true;
    bool floatingCovered_ = false;
    std::optional<double> followInterval_;
    bool placementPending_ = false;
    /// The numbers of the windows made here.
    QList<qint64> made_;
    std::optional<OmbryGlassSource> glassSource_ = OmbryGlassSource::ownBlur;
};
