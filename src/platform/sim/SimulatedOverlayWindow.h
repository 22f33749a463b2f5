#pragma once

// A backdrop window of the simulated desktop. It takes part in the stacking
// and the window list like any window (owned by this application's pid) and
// remembers what it was asked to paint, for tests to inspect.

#include "platform/OverlayWindow.h"

#include <memory>
#include <optional>

class SimulatedWorld;

class SimulatedOverlayWindow final : public OverlayWindow {
public:
    SimulatedOverlayWindow(std::shared_ptr<SimulatedWorld> world, OverlayWindowKind kind,
                           const QRectF& frame, const QString& title);
    ~SimulatedOverlayWindow() override;

    qint64 windowNumber() const override { return number_; }
    QString title() const override { return title_; }
    QRectF frame() const override { return frame_; }
    bool isVisible() const override;
    void orderBelow(qint64 windowNumber, OmbryOrderingMethod method) override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void close() override;
    void applyStyle(const OmbryLayerStyle& style) override;
    void setClearRegions(const QList<QRectF>& holes, double cornerRadius) override;
    void setClickHandler(std::function<void()> handler) override;

    // --- For tests ---

    OverlayWindowKind kind() const { return kind_; }
    bool isClosed() const { return closed_; }
    /// The last style applied, nothing before the first.
    const std::optional<OmbryLayerStyle>& style() const { return style_; }
    int styleApplyCount() const { return styleApplies_; }
    const QList<QRectF>& clearRegions() const { return holes_; }
    double cornerRadius() const { return cornerRadius_; }
    void setHoleCornerRadii(const QList<double>& radii) override { holeRadii_ = radii; }
    /// The radii given with setHoleCornerRadii.
    const QList<double>& holeCornerRadii() const { return holeRadii_; }
    int clearRegionUpdateCount() const { return holeUpdates_; }
    /// The user clicks (or right-clicks) the window. Returns whether a
    /// handler received it; compatibility windows let clicks pass through.
    bool click();

private:
    std::shared_ptr<SimulatedWorld> world_;
    OverlayWindowKind kind_;
    QRectF frame_;
    QString title_;
    qint64 number_ = 0;
    bool closed_ = false;
    std::optional<OmbryLayerStyle> style_;
    int styleApplies_ = 0;
    QList<QRectF> holes_;
    double cornerRadius_ = 0;
    QList<double> holeRadii_;
    int holeUpdates_ = 0;
    std::function<void()> clickHandler_;
};
