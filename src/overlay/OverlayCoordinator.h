#pragma once

// The stationary backdrop: one ordinary borderless window per usable screen,
// ordered directly behind the focused window so that the window server keeps
// that window above it. Shortly after each placement it checks the window
// server's stacking order (the window list where the platform cannot tell)
// and reports through onStatus whether the placement took effect; the first
// placement's check is made once more before it counts as refused. A refused
// placement is asked again the other ways the platform offers before it counts
// as refused; the way that worked is asked first from then on. After a
// refused placement it backs off for a while. Main thread only.

#include "overlay/OmbryOverlayAppearance.h"
#include "platform/OmbryTime.h"
#include "platform/OmbryWindowListRow.h"
#include "platform/OverlayWindow.h"
#include "platform/SchedulerPort.h"
#include "values/BackdropConfiguration.h"
#include "values/OmbryBackdropStatus.h"
#include "values/OmbryWindowInfo.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct OmbryPlatform;
class OverlayWindowPort;
class ScreenPort;
class WindowListPort;
class WorkspacePort;

class OverlayCoordinator {
public:
    using StatusHandler = std::function<void(OmbryBackdropStatus)>;

    /// Prefix of every backdrop window's title; the screen origin follows.
    static inline const QString titlePrefix = QStringLiteral("ULVENOR_OMBRY_BACKDROP_");
    /// Delay between ordering the windows and checking the order, and
    /// between a failed check and the second look.
    static constexpr double verificationDelay = 0.075;
    /// How long a refused placement is not attempted again for the same
    /// window and style.
    static constexpr double rejectionBackoff = 2.5;
    /// How long backdrops the window server has not placed yet (see
    /// OverlayWindowPort::placementPending) are waited for, looked at every
    /// verificationDelay, before the usual checks judge them.
    static constexpr double placementWait = 3.0;

    /// The ports must outlive the coordinator. appearance defaults to
    /// OmbryOverlayAppearance::current.
    explicit OverlayCoordinator(const OmbryPlatform& platform,
                                OmbryOverlayAppearanceSource appearance = {});
    OverlayCoordinator(ScreenPort& screens, OverlayWindowPort& overlays,
                       const WindowListPort& windowList, const WorkspacePort& workspace,
                       SchedulerPort& scheduler, OmbryOverlayAppearanceSource appearance = {});
    ~OverlayCoordinator();

    OverlayCoordinator(const OverlayCoordinator&) = delete;
    OverlayCoordinator& operator=(const OverlayCoordinator&) = delete;

    /// Places the backdrop behind the window focusedWindowID on every usable
    /// screen and styles it from config. Reports `applying` right after
    /// ordering and later `active`, `unverified`, `orderingUnavailable` or
    /// `noWindow`; during a back-off reports `orderingUnavailable` at once.
    /// A number below 1 only hides. A repeated call for the anchor already
    /// placed, with the same style and visible windows, does nothing.
    void update(qint64 focusedWindowID, const BackdropConfiguration& config);

    /// Re-styles the existing windows without re-ordering them; nothing when
    /// there are none.
    void updateStyle(const BackdropConfiguration& config);

    /// Orders every window out and forgets the anchor; the next update places
    /// them afresh. Reports nothing.
    void hide();

    /// Closes every window and forgets screens, style, anchor, back-off and
    /// the ordering method honoured so far (the windows are rebuilt for
    /// other screens, another compositor or another window manager, which
    /// may honour another); the next update builds windows for the current
    /// screens.
    void rebuildScreens();

    /// Ends any back-off and forgets anchor and style; the next update
    /// places and styles afresh. Shown panels stay shown until then.
    void retryPlacement();

    /// Makes the next update order the windows again even for the same
    /// window number.
    void requestReorder();

    /// Whether a shown backdrop, placed behind windowID, now stands in
    /// front of it in rows (front to back): someone raised it over the
    /// window (a window switcher, a pager). False while a placement is
    /// still being judged.
    bool coversWindow(const QList<OmbryWindowListRow>& rows, qint64 windowID) const;

    /// Every status report arrives here, synchronously, on the main thread.
    void setOnStatus(StatusHandler handler) { onStatus = std::move(handler); }
    StatusHandler onStatus;

    /// Called on the main thread for every left or right click on a backdrop
    /// window (the controller brings the locked window back to the front).
    void setOnBackdropClicked(std::function<void()> handler);

    /// Replaces where the appearance comes from (an empty source restores
    /// OmbryOverlayAppearance::current).
    void setAppearanceSource(OmbryOverlayAppearanceSource source);

    /// The title of the backdrop window for a screen whose frame is frame:
    /// the prefix, the origin's x and y truncated toward zero, joined by "_".
    static QString title(const QRectF& screenFrame);

    /// The style signature of config under appearance: a change of either
    /// re-styles the windows.
    static QString styleSignature(const BackdropConfiguration& config,
                                  const OmbryOverlayAppearance& appearance);

    /// The frames of the usable screens: width and height above 0, origin and
    /// size finite. In screen order.
    static QList<QRectF> usableScreenFrames(const ScreenPort& screens);

    /// Inspection for the owner and for tests.
    const std::vector<std::unique_ptr<OverlayWindow>>& panels() const { return panels_; }
    qint64 lastAnchorID() const { return lastAnchorID_; }
    qint64 rejectedAnchorID() const { return rejectedAnchorID_; }
    bool hasPendingVerification() const { return pendingVerification_ != 0; }
    /// The ordering method whose placement was last verified, for the rest of
    /// the session; nothing before the first.
    std::optional<OmbryOrderingMethod> honouredMethod() const { return honouredMethod_; }

private:
    void report(OmbryBackdropStatus status);
    void cancelPendingVerification();
    void verify(qint64 windowID);
    void scheduleVerification(qint64 windowID);
    /// Why the placement failed in the server's order, or nothing.
    std::optional<OmbryBackdropStatus>
    judgeServerOrder(const QList<qint64>& order, qint64 windowID, const QList<qint64>& panelNumbers,
                     const QList<OmbryWindowInfo>& rows,
                     const std::function<bool(const OmbryWindowInfo&)>& isIntruder) const;
    /// Why the placement failed in the window list, or nothing.
    std::optional<OmbryBackdropStatus>
    judgeWindowList(const QList<OmbryWindowInfo>& rows, qsizetype anchorIndex, qint32 ownPID,
                    const QList<qint64>& panelNumbers,
                    const std::function<bool(const OmbryWindowInfo&)>& isIntruder) const;
    /// Orders every panel below windowID the way method says and schedules
    /// the check.
    void orderPanels(qint64 windowID, OmbryOrderingMethod method);
    /// Tries the next untried method, or hides the panels and backs off.
    void reject(qint64 windowID, OmbryBackdropStatus status);
    void applyStyle(const BackdropConfiguration& config, const OmbryOverlayAppearance& appearance);
    OmbryOverlayAppearance appearance() const;

    ScreenPort& screens_;
    OverlayWindowPort& overlays_;
    const WindowListPort& windowList_;
    const WorkspacePort& workspace_;
    SchedulerPort& scheduler_;
    OmbryOverlayAppearanceSource appearance_;
    std::function<void()> onBackdropClicked_;

    std::vector<std::unique_ptr<OverlayWindow>> panels_;
    QList<QRectF> lastScreenFrames_;
    QString lastStyleSignature_;
    qint64 lastAnchorID_ = 0;
    qint64 rejectedAnchorID_ = 0;
    OmbryTime rejectedUntil_ = kOmbryDistantPast;
    OmbryTaskId pendingVerification_ = 0;
    /// Whether this placement had its second look already.
    bool rechecked_ = false;
    /// Until when backdrops not placed yet are waited for.
    OmbryTime placementDeadline_ = kOmbryDistantPast;
    OmbryOrderingMethod attemptMethod_ = OmbryOrderingMethod::restackBelow;
    /// Methods still to try for the placement being checked.
    QList<OmbryOrderingMethod> untriedMethods_;
    std::optional<OmbryOrderingMethod> honouredMethod_;
    /// Retries after a back-off since a method was last honoured: which way
    /// the next one asks.
    qsizetype backoffRetries_ = 0;
    /// Shared with scheduled checks so that a check outliving the coordinator
    /// does nothing.
    std::shared_ptr<OverlayCoordinator*> self_;
};
