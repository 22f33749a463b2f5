#pragma once

// Makes the backdrop windows on Wayland: layer surfaces on the output whose
// rectangle is the screen's. A layer surface cannot read what lies behind
// it, so the glass is a flat sheet of the material (glass=flat) unless the
// compositor blurs behind surfaces on request. Main thread.

#include "platform/OverlayWindowPort.h"

class SystemLogPort;
class SwayLayoutCache;
class WaylandConnection;
class WaylandOverlayWindow;

class WaylandOverlayWindows final : public OverlayWindowPort {
public:
    WaylandOverlayWindows(WaylandConnection& connection, const SwayLayoutCache& layout,
                          SystemLogPort& log);
    ~WaylandOverlayWindows() override;

    std::unique_ptr<OverlayWindow> createWindow(OverlayWindowKind kind, const QRectF& screenFrame,
                                                const QString& title) override;
    /// Compositor blur while the compositor offers it (for the stationary
    /// backdrops of the factory too, which ask for it), else flat.
    std::optional<OmbryGlassSource> glassSource() const override;
    /// The reason setFlatReason gave, while the compositor does not blur.
    QString flatGlassReason() const override;
    /// Without a stationary factory every method is offered, and none can
    /// work: stationary windows stay hidden, which the stationary backdrop
    /// reports as ordering being unavailable. With one, the single way it
    /// orders (restackBelow).
    QList<OmbryOrderingMethod> orderingMethods() const override;
    /// The order of the stacking source, when there is one.
    std::optional<QList<qint64>> serverStackingOrder(const QList<qint64>& windows) const override;
    /// Whether a backdrop of ours among windows is missing from the stacking
    /// source: shown, but the compositor has not mapped it yet.
    bool placementPending(const QList<qint64>& windows) const override;

    /// Makes the stationary backdrops (a compositor that can keep a window
    /// of ours below another's); without it they stay hidden. number is the
    /// window's number.
    using StationaryFactory = std::function<std::unique_ptr<OverlayWindow>(
        const QRectF& screenFrame, const QString& title, qint64 number)>;
    void setStationaryFactory(StationaryFactory factory) { stationary_ = std::move(factory); }
    /// Every shown window the compositor manages (ours included), front to
    /// back, as the compositor last reported them; nothing when unknown.
    using StackingSource = std::function<std::optional<QList<qint64>>()>;
    void setStackingSource(StackingSource source) { stacking_ = std::move(source); }

    /// The pace the floating backdrop follows a moving window at, where the
    /// backend hears of every move (setFollowInterval); else the engine's.
    std::optional<double> followInterval() const override { return followInterval_; }
    void setFollowInterval(double seconds) { followInterval_ = seconds; }

    /// Why the glass is flat when the compositor does not blur, for the log
    /// and the status.
    void setFlatReason(QString reason) { flatReason_ = std::move(reason); }

    /// Repaints every backdrop around our own windows after the layout
    /// changed (the panel opened, moved or closed).
    void layoutChanged();

    /// The compositor's blur came or went: says so in the log and repaints
    /// the layer surfaces.
    void blurChanged();

    /// Outputs came, went or changed (or a surface went): every layer
    /// surface moves to the output now its own (WaylandOutputMatch::assign),
    /// one whose output has not come yet waiting for it.
    void followOutputs();

private:
    class Tracked;

    WaylandConnection& connection_;
    const SwayLayoutCache& layout_;
    SystemLogPort& log_;
    qint64 nextNumber_;
    bool glassLogged_ = false;
    bool stationaryGlassLogged_ = false;
    StationaryFactory stationary_;
    StackingSource stacking_;
    std::optional<double> followInterval_;
    QString flatReason_ = QStringLiteral("the compositor offers no blur");
    /// The windows alive now, to repaint them; entries leave with them.
    std::shared_ptr<QList<Tracked*>> live_ = std::make_shared<QList<Tracked*>>();
    /// This factory while it exists, for the windows that outlive it.
    std::shared_ptr<WaylandOverlayWindows*> self_ = std::make_shared<WaylandOverlayWindows*>(this);
};
