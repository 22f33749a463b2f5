/*
 * Keeps one window per usable screen in step with the regions handed to update, which compares
 * screens, style and regions with the last applied values and redoes only what differs. A changed
 * screen list goes through reset, which also empties the style and region caches, so the new
 * windows are painted and cut later in the same call. Entries of panels_ and lastScreens_
 * correspond by index. hide drops only the region cache, so windows and paint survive until the
 * next update.
 */
#include "overlay/CompatibilityOverlayCoordinator.h"

#include "overlay/OmbryExactRects.h"
#include "overlay/OmbryHoleCorners.h"
#include "overlay/OmbryLayerRules.h"
#include "overlay/OverlayCoordinator.h"
#include "platform/OmbryPlatform.h"
#include "platform/OverlayWindowPort.h"
#include "platform/ScreenPort.h"

#include <algorithm>
#include <cmath>

namespace {

// The bound is exclusive and holds for both signs: 999999.5 and -999999.5 pass, 1000000 does not.
bool usableCoordinate(double value) {
    return std::isfinite(value) &&
           std::abs(value) < CompatibilityOverlayCoordinator::coordinateLimit;
}

} // namespace

CompatibilityOverlayCoordinator::CompatibilityOverlayCoordinator(
    const OmbryPlatform& platform, OmbryOverlayAppearanceSource appearance)
    : CompatibilityOverlayCoordinator(platform.screens, platform.overlays, std::move(appearance)) {}

CompatibilityOverlayCoordinator::CompatibilityOverlayCoordinator(
    ScreenPort& screens, OverlayWindowPort& overlays, OmbryOverlayAppearanceSource appearance)
    : screens_(screens), overlays_(overlays), appearance_(std::move(appearance)) {}

CompatibilityOverlayCoordinator::~CompatibilityOverlayCoordinator() {
    reset();
}

QList<QRectF> CompatibilityOverlayCoordinator::holesFor(const QList<QRectF>& regions,
                                                        const QPointF& origin) {
    QList<QRectF> holes;
    holes.reserve(regions.size());
    for (const QRectF& region : regions) {
        // Holes are not clipped to the window. With origin (1920, 0), a region at x = 2000 becomes
        // x = 80, and one at x = 100 becomes x = -1820 and is still kept.
        const QRectF hole = region.translated(-origin.x(), -origin.y());
        if (!usableCoordinate(hole.x()) || !usableCoordinate(hole.y()) ||
            !usableCoordinate(hole.width()) || !usableCoordinate(hole.height())) {
            continue;
        }
        if (hole.width() <= 0 || hole.height() <= 0) {
            continue;
        }
        holes.append(hole);
    }
    return holes;
}

void CompatibilityOverlayCoordinator::update(const QList<QRectF>& regions,
                                             const BackdropConfiguration& config,
                                             const QList<bool>& roundedRegions) {
    if (regions.isEmpty()) {
        hide();
        return;
    }

    const QList<QRectF> frames = OverlayCoordinator::usableScreenFrames(screens_);
    if (frames.isEmpty()) {
        hide();
        return;
    }

    // The comparison goes by index, so the same screens reported in another order also rebuild the
    // windows.
    if (panels_.size() != static_cast<size_t>(frames.size()) ||
        !ombrySameRects(frames, lastScreens_)) {
        // Must come before the loop: it closes the old windows and empties the caches that the
        // style and region checks below rely on to treat the new windows as bare.
        reset();
        for (const QRectF& frame : frames) {
            panels_.push_back(
                overlays_.createWindow(OverlayWindowKind::compatibility, frame, QString()));
        }
        lastScreens_ = frames;
    }

    const OmbryOverlayAppearance look = appearance();
    const QString signature = OverlayCoordinator::styleSignature(config, look);
    if (signature != lastStyle_) {
        const OmbryLayerStyle style = OmbryLayerRules::style(config, look);
        for (const auto& panel : panels_) {
            panel->applyStyle(style);
        }
        lastStyle_ = signature;
    }

    // The flags are compared as well, because a window can change its roundness without moving.
    if (!ombrySameRects(regions, lastRegions_) || roundedRegions != lastRounded_) {
        // holesFor leaves unusable regions out: the radii follow the holes
        // that remain.
        QList<bool> usableRounded;
        for (qsizetype i = 0; i < regions.size(); ++i) {
            if (!holesFor({regions[i]}, QPointF()).isEmpty()) {
                usableRounded.append(i < roundedRegions.size() && roundedRegions[i]);
            }
        }
        for (size_t i = 0; i < panels_.size(); ++i) {
            // Windows were created in the order of frames, so index i names the same screen in
            // both lists.
            const QRectF& frame = frames[static_cast<qsizetype>(i)];
            const QList<QRectF> holes = holesFor(regions, QPointF(frame.x(), frame.y()));
            panels_[i]->setHoleCornerRadii(OmbryHoleCorners::radii(usableRounded, holes.size()));
            panels_[i]->setClearRegions(holes, holeCornerRadius);
        }
        lastRegions_ = regions;
        lastRounded_ = roundedRegions;
    }

    // Showing comes last, so a new window is already painted and cut when it first appears.
    // Windows that are visible already are not raised again.
    for (const auto& panel : panels_) {
        if (!panel->isVisible()) {
            panel->orderFrontRegardless();
        }
    }
}

bool CompatibilityOverlayCoordinator::isCovered() const {
    // With no windows, or after hide, nothing is visible and the answer is false without asking
    // the port.
    const bool shown = std::any_of(panels_.begin(), panels_.end(),
                                   [](const auto& panel) { return panel->isVisible(); });
    return shown && overlays_.floatingWindowsCovered();
}

void CompatibilityOverlayCoordinator::hide() {
    for (const auto& panel : panels_) {
        panel->orderOut();
    }
    lastRegions_.clear();
    lastRounded_.clear();
}

void CompatibilityOverlayCoordinator::reset() {
    for (const auto& panel : panels_) {
        panel->orderOut();
        panel->close();
    }
    panels_.clear();
    lastScreens_.clear();
    lastRegions_.clear();
    lastRounded_.clear();
    lastStyle_.clear();
}

// Nothing is repainted here; the next update with regions reads the new source and repaints if the
// signature differs.
void CompatibilityOverlayCoordinator::setAppearanceSource(OmbryOverlayAppearanceSource source) {
    appearance_ = std::move(source);
}

OmbryOverlayAppearance CompatibilityOverlayCoordinator::appearance() const {
    return appearance_ ? appearance_() : OmbryOverlayAppearance::current();
}
