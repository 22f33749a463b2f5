#pragma once

// Makes the backdrops on GNOME Shell (see GnomeOverlayWindow): stationary
// ones are toplevels the shell keeps below the locked window and blurs
// behind (glass=compositor-blur); compatibility ones are pictures the shell
// shows above every window, over its blur outside the holes (flat with an
// extension older than Version 2). The stacking order is the shell's, read
// from the window facts. Main thread.

#include "platform/OverlayWindowPort.h"

#include <QList>

class GnomeOverlayWindow;
class GnomeShellBridge;
class SwayLayoutCache;
struct SwayLayout;
class WaylandConnection;

class GnomeOverlayWindows final : public OverlayWindowPort {
public:
    GnomeOverlayWindows(WaylandConnection& connection, GnomeShellBridge& bridge,
                        const SwayLayoutCache& layout);

    std::unique_ptr<OverlayWindow> createWindow(OverlayWindowKind kind, const QRectF& screenFrame,
                                                const QString& title) override;
    std::optional<OmbryGlassSource> glassSource() const override;
    /// One way to order: the extension raises the backdrop, then the window.
    QList<OmbryOrderingMethod> orderingMethods() const override;
    std::optional<QList<qint64>> serverStackingOrder(const QList<qint64>& windows) const override;

    /// After the window facts changed: a stationary backdrop that took the
    /// focus was clicked; compatibility pictures keep clear of our own
    /// windows as they move.
    void layoutChanged(const SwayLayout& before, const SwayLayout& after);

    /// The extension appeared on the bus again: every backdrop asks again
    /// for what it had.
    void extensionAppeared();

    /// Where the glass gets its blur from: the shell's, except for the
    /// compatibility pictures of an extension older than Version 2 (still
    /// loaded after an upgrade), which lie flat. Pure.
    static OmbryGlassSource glassSourceFor(bool compatibility,
                                           std::optional<uint> extensionVersion);

private:
    WaylandConnection& connection_;
    GnomeShellBridge& bridge_;
    const SwayLayoutCache& layout_;
    qint64 nextNumber_;
    /// The kind of the windows the engine made last: the mode it shows.
    std::optional<OverlayWindowKind> lastKind_;
    std::shared_ptr<QList<GnomeOverlayWindow*>> live_ =
        std::make_shared<QList<GnomeOverlayWindow*>>();
};
