#pragma once

// The overlay window factory: builds the backdrop windows, one per screen.

#include "platform/OmbryGlassSource.h"
#include "platform/OverlayWindow.h"

#include <memory>
#include <optional>

class OverlayWindowPort {
public:
    virtual ~OverlayWindowPort() = default;

    /// Creates a hidden window of the given kind covering screenFrame (screen
    /// coordinates), on every workspace, skipped by window cycling, never
    /// focused. Stationary windows sit on the ordinary window layer and carry
    /// title; compatibility windows float above ordinary windows and ignore
    /// title. Never returns null. Main thread.
    virtual std::unique_ptr<OverlayWindow>
    createWindow(OverlayWindowKind kind, const QRectF& screenFrame, const QString& title) = 0;

    /// Where the glass of windows created now gets its blur from; nothing
    /// when the backend cannot tell. Main thread.
    virtual std::optional<OmbryGlassSource> glassSource() const { return std::nullopt; }
    /// Why, while glassSource() says flat: a short English sentence without
    /// a full stop ("KWin's blur effect is off"); empty when the backend
    /// cannot tell or the glass is not flat. Main thread.
    virtual QString flatGlassReason() const { return {}; }
    /// The ordering methods the stationary windows offer, in the order they
    /// are worth trying; never empty.
    virtual QList<OmbryOrderingMethod> orderingMethods() const = 0;

    /// Those of windows that show now, front to back in the window server's
    /// own stacking order (a window that the window manager framed stands
    /// where its frame stands). This is the order the user sees, whatever
    /// the window manager's list says: a window manager that died leaves a
    /// stale list behind. Nothing when the backend cannot tell. Main thread.
    virtual std::optional<QList<qint64>> serverStackingOrder(const QList<qint64>& windows) const {
        Q_UNUSED(windows);
        return std::nullopt;
    }

    /// Whether another application's ordinary window stands above the shown
    /// compatibility windows, as the backend last found when it put them at
    /// their level (false when it cannot tell). Main thread.
    virtual bool floatingWindowsCovered() const { return false; }

    /// Whether some of these windows were shown but the window server has
    /// not placed them yet: a compositor that maps a new window in its own
    /// time, and tells us when it has. Their absence from
    /// serverStackingOrder then means "not yet", not "refused". Main thread.
    virtual bool placementPending(const QList<qint64>& windows) const {
        Q_UNUSED(windows);
        return false;
    }

    /// How often the floating backdrop should follow a moving window, in
    /// seconds, where the backend hears of every move as it happens and the
    /// compositor shows each frame (KWin's script); nothing for the
    /// engine's own pace. Main thread.
    virtual std::optional<double> followInterval() const { return std::nullopt; }
};
