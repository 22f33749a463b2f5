#pragma once

// The compatibility backdrop: one window per usable screen floating above the
// ordinary windows, with rounded holes where windows must stay sharp. The
// holes follow the rectangles the controller hands over on every geometry
// sample. Clicks pass through. Reports no status. Main thread only.

#include "overlay/OmbryOverlayAppearance.h"
#include "platform/OverlayWindow.h"
#include "values/BackdropConfiguration.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

struct OmbryPlatform;
class OverlayWindowPort;
class ScreenPort;

class CompatibilityOverlayCoordinator {
public:
    /// Corner radius of every hole where the backend rounds all holes
    /// alike; a backend that can round each hole on its own gets each
    /// window's own (OmbryHoleCorners).
    static constexpr double holeCornerRadius = 8.0;
    /// A region with a coordinate or size of this magnitude or more is
    /// ignored.
    static constexpr double coordinateLimit = 1'000'000.0;

    /// The ports must outlive the coordinator. appearance defaults to
    /// OmbryOverlayAppearance::current.
    explicit CompatibilityOverlayCoordinator(const OmbryPlatform& platform,
                                             OmbryOverlayAppearanceSource appearance = {});
    CompatibilityOverlayCoordinator(ScreenPort& screens, OverlayWindowPort& overlays,
                                    OmbryOverlayAppearanceSource appearance = {});
    ~CompatibilityOverlayCoordinator();

    CompatibilityOverlayCoordinator(const CompatibilityOverlayCoordinator&) = delete;
    CompatibilityOverlayCoordinator& operator=(const CompatibilityOverlayCoordinator&) = delete;

    /// Shows the backdrop over every usable screen with regions (screen
    /// coordinates) kept clear, styled from config. An empty list hides the
    /// backdrop instead. Unchanged regions and style cost no window work.
    /// roundedRegions says, region by region, whether its window is rounded
    /// itself (missing entries: square).
    void update(const QList<QRectF>& regions, const BackdropConfiguration& config,
                const QList<bool>& roundedRegions = {});

    /// Orders every window out and forgets the regions, so the next update
    /// cuts the holes again. The windows stay.
    void hide();

    /// Closes every window and forgets screens, regions and style.
    void reset();

    /// Replaces where the appearance comes from (an empty source restores
    /// OmbryOverlayAppearance::current).
    void setAppearanceSource(OmbryOverlayAppearanceSource source);

    /// The holes for one window whose screen frame starts at origin: every
    /// usable region translated into the window's coordinates, in order.
    /// Regions with a non-finite or too large coordinate or size, or without
    /// positive width and height, are left out.
    static QList<QRectF> holesFor(const QList<QRectF>& regions, const QPointF& origin);

    const std::vector<std::unique_ptr<OverlayWindow>>& panels() const { return panels_; }

    /// Whether the shown backdrop is covered by another application's window
    /// (the window server would not keep it at its level), as far as the
    /// backend can tell.
    bool isCovered() const;

private:
    OmbryOverlayAppearance appearance() const;

    ScreenPort& screens_;
    OverlayWindowPort& overlays_;
    OmbryOverlayAppearanceSource appearance_;

    std::vector<std::unique_ptr<OverlayWindow>> panels_;
    QList<QRectF> lastScreens_;
    QList<QRectF> lastRegions_;
    QList<bool> lastRounded_;
    QString lastStyle_;
};
