#include "overlay/OverlayCoordinator.h"

#include "overlay/OmbryExactRects.h"
#include "overlay/OmbryLayerRules.h"
#include "platform/OmbryPlatform.h"
#include "platform/OverlayWindowPort.h"
#include "platform/ScreenPort.h"
#include "platform/WorkspacePort.h"
#include "tracking/FrontWindowLocator.h"

#include <algorithm>
#include <cmath>

namespace {

/// A row matches a panel by size when both sides differ by less than this.
constexpr double sizeTolerance = 3.0;

// Cuts towards zero: 1920.7 gives "1920" and -0.5 gives "0".
QString wholeNumber(double value) {
    const double truncated = std::trunc(value);
    // Avoids "-0" for origins between -1 and 0.
    return QString::number(truncated == 0 ? 0.0 : truncated, 'f', 0);
}

} // namespace

OverlayCoordinator::OverlayCoordinator(const OmbryPlatform& platform,
                                       OmbryOverlayAppearanceSource appearance)
    : OverlayCoordinator(platform.screens, platform.overlays, platform.windowList,
                         platform.workspace, platform.scheduler, std::move(appearance)) {}

// self_ shares a pointer to this coordinator, so that delayed callbacks can hold it weakly and
// notice when the coordinator is gone.
OverlayCoordinator::OverlayCoordinator(ScreenPort& screens, OverlayWindowPort& overlays,
                                       const WindowListPort& windowList,
                                       const WorkspacePort& workspace, SchedulerPort& scheduler,
                                       OmbryOverlayAppearanceSource appearance)
    : screens_(screens), overlays_(overlays), windowList_(windowList), workspace_(workspace),
      scheduler_(scheduler), appearance_(std::move(appearance)),
      self_(std::make_shared<OverlayCoordinator*>(this)) {}

OverlayCoordinator::~OverlayCoordinator() {
    // Together with clearing the shared pointer, this keeps a delayed check from reaching a
    // destroyed coordinator.
    cancelPendingVerification();
    *self_ = nullptr;
    for (const auto& panel : panels_) {
        panel->orderOut();
        panel->close();
    }
}

// A screen at (-1920, 0) gets the prefix followed by "-1920_0". judgeWindowList recognises the
// panels by that prefix, so both must use the same one.
QString OverlayCoordinator::title(const QRectF& screenFrame) {
    return titlePrefix + wholeNumber(screenFrame.x()) + QLatin1Char('_') +
           wholeNumber(screenFrame.y());
}

// Both the system's appearance and the mode are needed: going from automatic to dark on a dark
// system leaves the name alone, yet an automatic tone's glass changes from inherited to dark.
QString OverlayCoordinator::styleSignature(const BackdropConfiguration& config,
                                           const OmbryOverlayAppearance& appearance) {
    const QChar colon(u':');
    return config.cacheKey() + colon + appearance.effectiveAppearanceName() + colon +
           rawValue(appearance.mode);
}

// Keeps the order of the port's list, on which the pairing of panels and frames by index depends.
// Frames with a non-finite value or without positive width and height are skipped.
QList<QRectF> OverlayCoordinator::usableScreenFrames(const ScreenPort& screens) {
    QList<QRectF> frames;
    for (const OmbryScreen& screen : screens.screens()) {
        const QRectF& f = screen.frame;
        if (std::isfinite(f.x()) && std::isfinite(f.y()) && std::isfinite(f.width()) &&
            std::isfinite(f.height()) && f.width() > 0 && f.height() > 0) {
            frames.append(f);
        }
    }
    return frames;
}

void OverlayCoordinator::update(qint64 focusedWindowID, const BackdropConfiguration& config) {
    // Usable window numbers start at 1, which lets 0 stand for "none" in lastAnchorID_ and
    // rejectedAnchorID_.
    if (focusedWindowID < 1) {
        hide();
        return;
    }

    const OmbryOverlayAppearance look = appearance();
    const QString signature = styleSignature(config, look);

    bool retryAfterBackoff = false;
    // A rejection blocks only the same window with the same style. Another window or a changed
    // signature lifts it at once; otherwise the status is repeated until rejectedUntil_, after
    // which one limited retry is allowed.
    if (rejectedAnchorID_ != 0) {
        if (rejectedAnchorID_ != focusedWindowID || signature != lastStyleSignature_) {
            rejectedAnchorID_ = 0;
        } else if (scheduler_.now() < rejectedUntil_) {
            report(OmbryBackdropStatus::orderingUnavailable);
            return;
        } else {
            rejectedAnchorID_ = 0;
            retryAfterBackoff = true;
        }
    }

    const QList<QRectF> frames = usableScreenFrames(screens_);
    if (frames.isEmpty()) {
        hide();
        report(OmbryBackdropStatus::noWindow);
        return;
    }

    if (panels_.size() != static_cast<size_t>(frames.size()) ||
        !ombrySameRects(frames, lastScreenFrames_)) {
        // Also clears the style signature and the anchor, so the new panels are painted and
        // ordered by the steps below.
        rebuildScreens();
        for (const QRectF& frame : frames) {
            auto panel = overlays_.createWindow(OverlayWindowKind::stationary, frame, title(frame));
            // The handler is looked up at the moment of the click, so one set or replaced later
            // works without rebuilding the panels.
            panel->setClickHandler([this] {
                if (onBackdropClicked_) {
                    onBackdropClicked_();
                }
            });
            panels_.push_back(std::move(panel));
        }
        lastScreenFrames_ = frames;
    }

    if (signature != lastStyleSignature_) {
        applyStyle(config, look);
        lastStyleSignature_ = signature;
    }

    const bool allVisible = std::all_of(panels_.begin(), panels_.end(),
                                        [](const auto& panel) { return panel->isVisible(); });
    // The same anchor with every panel shown means the request is already made, so a check still
    // pending is left to finish. A panel that has become hidden leads to a new request.
    if (focusedWindowID == lastAnchorID_ && allVisible) {
        return;
    }

    // The method this window manager honoured before goes first, the others
    // follow in their fixed order. A retry after a back-off asks only once, so
    // a window manager that honours nothing is not shown a backdrop over
    // everything for several checks every few seconds; each retry asks the
    // next way in turn, so one that refused every way while it was busy (a
    // window manager taking over) is still asked the way it honours.
    untriedMethods_ = overlays_.orderingMethods();
    if (untriedMethods_.isEmpty()) {
        untriedMethods_ = {OmbryOrderingMethod::restackBelow};
    }
    // removeAll doubles as the test that the port still offers this method. With ways A, B, C and
    // B honoured before, the order becomes B, A, C.
    if (honouredMethod_ && untriedMethods_.removeAll(*honouredMethod_) > 0) {
        untriedMethods_.prepend(*honouredMethod_);
    }
    if (retryAfterBackoff) {
        // With three ways, successive retries take entries 0, 1, 2 and then 0 again. The counter
        // restarts after a success or a rebuild of the screens.
        untriedMethods_ = {untriedMethods_[backoffRetries_++ % untriedMethods_.size()]};
    }
    // Must be set before the request, since verify ignores any window other than the anchor.
    lastAnchorID_ = focusedWindowID;
    // The first way asked gets a second look before it counts as refused:
    // a busy window manager may take longer than one check. The other ways
    // are only tried when it really refused, and are judged at once.
    rechecked_ = false;
    // The list cannot be empty here because of the fallback above. What remains after taking the
    // first entry is what reject works through.
    orderPanels(focusedWindowID, untriedMethods_.takeFirst());
    report(OmbryBackdropStatus::applying);
}

// Every request gets its own deadline, so a later way has the full placementWait even if an
// earlier one used its time up.
void OverlayCoordinator::orderPanels(qint64 windowID, OmbryOrderingMethod method) {
    cancelPendingVerification();
    attemptMethod_ = method;
    placementDeadline_ = scheduler_.now() + placementWait;
    for (const auto& panel : panels_) {
        panel->orderBelow(windowID, method);
    }
    scheduleVerification(windowID);
}

void OverlayCoordinator::scheduleVerification(qint64 windowID) {
    std::weak_ptr<OverlayCoordinator*> weak = self_;
    // The id is zeroed before verify runs, because verify may schedule a new check whose id must
    // not be overwritten, and an id that has fired must not be cancelled.
    pendingVerification_ = scheduler_.postDelayed(verificationDelay, [weak, windowID] {
        const auto self = weak.lock();
        if (self && *self) {
            (*self)->pendingVerification_ = 0;
            (*self)->verify(windowID);
        }
    });
}

// Repaints existing panels without touching their order or visibility. With no panels there is
// nothing to paint, and the next update that creates them applies the style.
void OverlayCoordinator::updateStyle(const BackdropConfiguration& config) {
    if (panels_.empty()) {
        return;
    }
    const OmbryOverlayAppearance look = appearance();
    const QString signature = styleSignature(config, look);
    // Repainting an unchanged style would only cost the window server work.
    if (signature == lastStyleSignature_) {
        return;
    }
    applyStyle(config, look);
    lastStyleSignature_ = signature;
}

// The panels, their paint and any rejection are kept. Clearing the anchor makes the next accepted
// update order the panels again, even for the same window.
void OverlayCoordinator::hide() {
    for (const auto& panel : panels_) {
        panel->orderOut();
    }
    lastAnchorID_ = 0;
    untriedMethods_.clear();
    cancelPendingVerification();
}

// Forgets everything tied to the old panels, including the rejection and the method that worked,
// so placement starts afresh. The caller creates the new panels and stores the new frames.
void OverlayCoordinator::rebuildScreens() {
    for (const auto& panel : panels_) {
        panel->orderOut();
        panel->close();
    }
    panels_.clear();
    lastScreenFrames_.clear();
    lastStyleSignature_.clear();
    lastAnchorID_ = 0;
    rejectedAnchorID_ = 0;
    rejectedUntil_ = kOmbryDistantPast;
    untriedMethods_.clear();
    honouredMethod_.reset();
    backoffRetries_ = 0;
    cancelPendingVerification();
}

// Only resets state; the next update makes the request. It lifts a rejection and forces a repaint,
// while honouredMethod_ stays and is still asked first.
void OverlayCoordinator::retryPlacement() {
    // The panels stay where they are: a lock moved to another window goes
    // from one backdrop to the next, never through a bare desktop.
    cancelPendingVerification();
    rejectedAnchorID_ = 0;
    rejectedUntil_ = kOmbryDistantPast;
    lastAnchorID_ = 0;
    lastStyleSignature_.clear();
    untriedMethods_.clear();
}

// Unlike retryPlacement, this leaves a rejection and its waiting time in force and does not force
// a repaint.
void OverlayCoordinator::requestReorder() {
    cancelPendingVerification();
    untriedMethods_.clear();
    lastAnchorID_ = 0;
}

// Whichever comes first in rows decides: the window gives false, a visible panel gives true, and
// neither gives false. While a check is pending the answer is false, because the order is not
// settled yet.
bool OverlayCoordinator::coversWindow(const QList<OmbryWindowListRow>& rows,
                                      qint64 windowID) const {
    if (windowID != lastAnchorID_ || pendingVerification_ != 0) {
        return false;
    }
    for (const OmbryWindowListRow& row : rows) {
        if (row.number == windowID) {
            return false;
        }
        const bool panel = std::any_of(panels_.begin(), panels_.end(), [&row](const auto& p) {
            return p->isVisible() && row.number == p->windowNumber();
        });
        if (panel) {
            return true;
        }
    }
    return false;
}

void OverlayCoordinator::setOnBackdropClicked(std::function<void()> handler) {
    onBackdropClicked_ = std::move(handler);
}

void OverlayCoordinator::setAppearanceSource(OmbryOverlayAppearanceSource source) {
    appearance_ = std::move(source);
}

void OverlayCoordinator::report(OmbryBackdropStatus status) {
    if (onStatus) {
        onStatus(status);
    }
}

// An id of 0 means no check is pending, so repeated calls do nothing more.
void OverlayCoordinator::cancelPendingVerification() {
    if (pendingVerification_ != 0) {
        scheduler_.cancel(pendingVerification_);
        pendingVerification_ = 0;
    }
}

void OverlayCoordinator::verify(qint64 windowID) {
    if (lastAnchorID_ != windowID) {
        return;
    }

    // The windows as announced so far (the server's own stacking order,
    // read below, says where they stand): a window still on its way is
    // announced in turn, and the refresh that follows places and verifies
    // again.
    const QList<OmbryWindowInfo> rows =
        FrontWindowLocator(windowList_, workspace_)
            .visibleWindowInfo(WindowListPort::Option::announcedChangesOnly);
    qsizetype anchorIndex = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].number == windowID) {
            anchorIndex = i;
            break;
        }
    }
    if (anchorIndex < 0) {
        hide();
        report(OmbryBackdropStatus::noWindow);
        return;
    }

    const qint32 ownPID = workspace_.currentProcessIdentifier();
    QList<qint64> panelNumbers;
    for (const auto& panel : panels_) {
        panelNumbers.append(panel->windowNumber());
    }
    const qint32 focusedOwner = rows[anchorIndex].ownerPID;
    const auto isIntruder = [&](const OmbryWindowInfo& row) {
        return row.layer == 0 && row.ownerPID != focusedOwner && row.ownerPID != ownPID;
    };

    std::optional<OmbryBackdropStatus> failure;
    // The window server's own order is what the user sees; the window
    // manager's list only says where the window manager believes windows
    // are, and a dead one leaves its last list behind.
    QList<qint64> asked = panelNumbers;
    for (const OmbryWindowInfo& row : rows) {
        if (row.layer == 0 && !asked.contains(row.number)) {
            asked.append(row.number);
        }
    }
    if (const std::optional<QList<qint64>> order = overlays_.serverStackingOrder(asked)) {
        failure = judgeServerOrder(*order, windowID, panelNumbers, rows, isIntruder);
    } else {
        failure = judgeWindowList(rows, anchorIndex, ownPID, panelNumbers, isIntruder);
    }

    if (!failure) {
        honouredMethod_ = attemptMethod_;
        backoffRetries_ = 0;
        untriedMethods_.clear();
        report(OmbryBackdropStatus::active);
    } else if (*failure == OmbryBackdropStatus::unverified &&
               overlays_.placementPending(panelNumbers) && scheduler_.now() < placementDeadline_) {
        // Shown but not mapped yet: the window server has not refused
        // anything, so this look does not count.
        scheduleVerification(windowID);
    } else if (!rechecked_) {
        rechecked_ = true;
        scheduleVerification(windowID);
    } else {
        reject(windowID, *failure);
    }
}

// Returns nothing when the placement is right. The order runs from front to back, so the focused
// window needs a smaller index than the frontmost panel, with no intruder in between. A panel
// missing from the order gives unverified rather than a refusal, since its place is unknown.
std::optional<OmbryBackdropStatus> OverlayCoordinator::judgeServerOrder(
    const QList<qint64>& order, qint64 windowID, const QList<qint64>& panelNumbers,
    const QList<OmbryWindowInfo>& rows,
    const std::function<bool(const OmbryWindowInfo&)>& isIntruder) const {
    const qsizetype anchorIndex = order.indexOf(windowID);
    qsizetype firstPanel = order.size();
    for (const qint64 number : panelNumbers) {
        const qsizetype index = order.indexOf(number);
        if (index < 0) {
            return OmbryBackdropStatus::unverified;
        }
        firstPanel = std::min(firstPanel, index);
    }
    if (anchorIndex < 0 || firstPanel < anchorIndex) {
        return OmbryBackdropStatus::orderingUnavailable;
    }
    // For the order W, X, P1, P2 with W focused, firstPanel is 2 and only X is examined. The order
    // holds bare numbers, so the owner comes from rows, and a number without a row is passed over.
    for (qsizetype i = anchorIndex + 1; i < firstPanel; ++i) {
        for (const OmbryWindowInfo& row : rows) {
            if (row.number == order[i] && isIntruder(row)) {
                return OmbryBackdropStatus::orderingUnavailable;
            }
        }
    }
    return std::nullopt;
}

// Applies the same rule as judgeServerOrder to the window list, but recognises the panels by title
// prefix, number or size, any one of which is enough.
std::optional<OmbryBackdropStatus> OverlayCoordinator::judgeWindowList(
    const QList<OmbryWindowInfo>& rows, qsizetype anchorIndex, qint32 ownPID,
    const QList<qint64>& panelNumbers,
    const std::function<bool(const OmbryWindowInfo&)>& isIntruder) const {
    const auto matchesPanelSize = [this](const OmbryWindowInfo& row) {
        return std::any_of(panels_.begin(), panels_.end(), [&row](const auto& panel) {
            const QRectF frame = panel->frame();
            // A panel of 1920 by 1080 matches a row of 1918 by 1079, but not one of 1917 by 1080,
            // as the difference must stay below 3.
            return std::abs(frame.width() - row.width) < sizeTolerance &&
                   std::abs(frame.height() - row.height) < sizeTolerance;
        });
    };

    QList<qsizetype> ownIndices;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const OmbryWindowInfo& row = rows[i];
        if (row.ownerPID != ownPID || row.layer != 0) {
            continue;
        }
        if (row.name.startsWith(titlePrefix) || panelNumbers.contains(row.number) ||
            matchesPanelSize(row)) {
            ownIndices.append(i);
        }
    }

    // The count must be exact. Too few means a panel is not listed, too many means another window
    // of this process looks like one; in both cases the order cannot be judged.
    if (ownIndices.size() != static_cast<qsizetype>(panels_.size())) {
        return OmbryBackdropStatus::unverified;
    }

    // ownIndices is ascending, so its first entry is the backdrop nearest the
    // front.
    const qsizetype firstOwn = ownIndices.isEmpty() ? rows.size() : ownIndices.first();
    // With the focused window at 2 and the first backdrop at 5, rows 3 and 4 are examined.
    for (qsizetype i = anchorIndex + 1; i < firstOwn && i < rows.size(); ++i) {
        if (isIntruder(rows[i])) {
            return OmbryBackdropStatus::orderingUnavailable;
        }
    }
    if (firstOwn > anchorIndex) {
        return std::nullopt;
    }
    return OmbryBackdropStatus::orderingUnavailable;
}

// Failures of earlier ways are not reported; only the status of the last one reaches the listener,
// once no way is left.
void OverlayCoordinator::reject(qint64 windowID, OmbryBackdropStatus status) {
    // Another way of asking may still work: try it before giving up. The
    // panels stay shown, so the next request moves them from where the last
    // one left them.
    if (!untriedMethods_.isEmpty()) {
        orderPanels(windowID, untriedMethods_.takeFirst());
        return;
    }
    for (const auto& panel : panels_) {
        panel->orderOut();
    }
    rejectedAnchorID_ = windowID;
    rejectedUntil_ = scheduler_.now() + rejectionBackoff;
    // With the anchor cleared, the next update after the back-off cannot take its early return and
    // makes a new request.
    lastAnchorID_ = 0;
    report(status);
}

// Does not record the signature; the caller must store it, or the next comparison repaints the
// same style.
void OverlayCoordinator::applyStyle(const BackdropConfiguration& config,
                                    const OmbryOverlayAppearance& appearance) {
    const OmbryLayerStyle style = OmbryLayerRules::style(config, appearance);
    for (const auto& panel : panels_) {
        panel->applyStyle(style);
    }
}

OmbryOverlayAppearance OverlayCoordinator::appearance() const {
    return appearance_ ? appearance_() : OmbryOverlayAppearance::current();
}
