/*
 * Creates the backdrops and keeps them on the right outputs. createWindow either hands a
 * stationary backdrop to the factory set for it or builds a Tracked layer surface, which enters
 * the shared list live_ and leaves it when destroyed. followOutputs takes what each listed window
 * was meant for, has WaylandOutputMatch::assign share out the present outputs, and moves the
 * windows whose answer changed. Layout and blur changes run over the same list to repaint. The
 * stacking queries rest on an optional source and on backdrop numbers lying above a fixed start.
 */
#include "platform/wayland/WaylandOverlayWindows.h"

#include "platform/SystemLogPort.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandOverlayWindow.h"

#include <unistd.h>

namespace {
/// Backdrop numbers start far above the compositor's container ids, so that
/// they never name a client's window.
constexpr qint64 kFirstNumber = qint64(1) << 40;
} // namespace

/// A layer surface of ours, kept in the live list while it exists, with the
/// output the layout meant it for and the one it is on.
class WaylandOverlayWindows::Tracked final : public WaylandOverlayWindow {
public:
    // The list and the pointer to the factory are held through shared pointers, because a window
    // may live longer than the factory that made it.
    Tracked(WaylandOverlayWindows& owner, WaylandConnection& c, OverlayWindowKind kind,
            const QRectF& frame, const QString& title, qint64 number, OwnWindows own,
            WaylandSurfaceOutput meant)
        : WaylandOverlayWindow(c, nullptr, kind, frame, title, number, std::move(own)),
          live_(owner.live_), owner_(owner.self_), meant_(std::move(meant)) {
        // On no output until followOutputs gives it one: never left to the
        // compositor's choice, which may be another backdrop's output.
        setOutput(nullptr);
        live_->append(this);
    }
    // Leaves the list first, so that followOutputs no longer counts this window, then takes its
    // surface down, so that the output is empty before another surface moves there. The base
    // destructor would do that too late.
    ~Tracked() override {
        live_->removeAll(this);
        setOutput(nullptr);
        // Its output may be free for another surface now.
        if (*owner_ != nullptr && !live_->isEmpty()) {
            (*owner_)->followOutputs();
        }
    }

    const WaylandSurfaceOutput& meant() const { return meant_; }
    quint32 on() const { return on_; }
    void moveTo(quint32 id, wl_output* output) {
        on_ = id;
        setOutput(output);
    }

private:
    std::shared_ptr<QList<Tracked*>> live_;
    // Points to the factory's own pointer, which turns null when the factory is destroyed.
    std::shared_ptr<WaylandOverlayWindows*> owner_;
    const WaylandSurfaceOutput meant_;
    // The id of the output last given by moveTo, 0 for none; followOutputs compares it with the
    // new answer.
    quint32 on_ = 0;
};

// Clears the pointer shared with the windows, so that those destroyed later do not call
// followOutputs on a factory that is gone.
WaylandOverlayWindows::~WaylandOverlayWindows() {
    *self_ = nullptr;
}

WaylandOverlayWindows::WaylandOverlayWindows(WaylandConnection& connection,
                                             const SwayLayoutCache& layout, SystemLogPort& log)
    : connection_(connection), layout_(layout), log_(log), nextNumber_(kFirstNumber) {}

std::unique_ptr<OverlayWindow> WaylandOverlayWindows::createWindow(OverlayWindowKind kind,
                                                                   const QRectF& screenFrame,
                                                                   const QString& title) {
    // Without a factory a stationary window goes on to become a Tracked one, whose show does
    // nothing for that kind.
    if (kind == OverlayWindowKind::stationary && stationary_) {
        if (!stationaryGlassLogged_) {
            stationaryGlassLogged_ = true;
            if (connection_.offersBlur()) {
                log_.log(QStringLiteral("[OMBRY] Glass: the compositor blurs what lies behind the "
                                        "stationary backdrop (glass=compositor-blur)"));
            } else {
                log_.log(QStringLiteral("[OMBRY] Glass: flat for the stationary backdrop (%1, so "
                                        "the glass is a flat sheet of the material; glass=flat)")
                             .arg(flatReason_));
            }
        }
        // Both kinds draw from one counter, so a number is not given twice by this factory.
        return stationary_(screenFrame, title, nextNumber_++);
    }
    if (!glassLogged_) {
        glassLogged_ = true;
        if (connection_.offersBlur()) {
            log_.log(QStringLiteral("[OMBRY] Glass: the compositor blurs what lies behind the "
                                    "backdrop (glass=compositor-blur)"));
        } else {
            log_.log(QStringLiteral("[OMBRY] Glass: flat (a layer surface cannot see the windows "
                                    "behind it and %1, so the glass is a flat sheet of the "
                                    "material; glass=flat)")
                         .arg(flatReason_));
        }
    }
    QString outputName;
    QRect outputRect;
    // Without a layout, or with no output at this frame, name and rectangle stay empty. None of
    // assign's matching rounds can then pick an output, and only its rule for a last surface and a
    // last output remains.
    if (const std::optional<SwayLayout> layout = layout_.snapshot()) {
        for (const SwayOutput& o : layout->outputs) {
            if (SwayLayoutCache::toScreen(*layout, o.rect) == screenFrame) {
                outputName = o.name;
                outputRect = o.rect;
                break;
            }
        }
    }
    // Our own windows on this output, in the surface's coordinates.
    const qint32 self = static_cast<qint32>(::getpid());
    // Runs at paint time and whenever the layout changes, so it reads a new snapshot each time and
    // looks the output up again: its position may have changed since the window was made.
    auto ownWindows = [this, outputName, outputRect, self]() {
        QList<QRect> rects;
        const std::optional<SwayLayout> layout = layout_.snapshot();
        if (!layout) {
            return rects;
        }
        QRect output;
        for (const SwayOutput& o : layout->outputs) {
            // The name is preferred because it still holds after the output moved or changed its
            // mode; the rectangle serves only when no name was known.
            if (outputName.isEmpty() ? o.rect == outputRect : o.name == outputName) {
                output = o.rect;
            }
        }
        for (const SwayWindow& w : layout->windows) {
            if (w.pid == self && w.visible) {
                // Layout to surface coordinates: on an output at 1920,0 a window at 2000,50
                // becomes 80,50. Windows on other outputs are not filtered out, their rectangles
                // are just shifted the same way.
                rects.append(w.rect.translated(-output.topLeft()));
            }
        }
        return rects;
    };
    auto window =
        std::make_unique<Tracked>(*this, connection_, kind, screenFrame, title, nextNumber_++,
                                  ownWindows, WaylandSurfaceOutput{outputName, outputRect});
    window->setBlurBehind(true);
    // The constructor has already put the window in the list, so it takes part here. Still hidden,
    // it only remembers its output, and the surface is made when it is shown.
    followOutputs();
    return window;
}

void WaylandOverlayWindows::followOutputs() {
    // A copy, which keeps the indices of live, meant and to in step even if the shared list
    // changes during the moves.
    const QList<Tracked*> live = *live_;
    QList<WaylandSurfaceOutput> meant;
    meant.reserve(live.size());
    for (const Tracked* window : live) {
        meant.append(window->meant());
    }
    const QList<quint32> to = WaylandOutputMatch::assign(connection_.outputFacts(), meant);
    // Those leaving an output first, so that no output carries two at once.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < live.size(); ++i) {
            // True for a surface that ends up with no output or is on one now. If one goes from 5
            // to 0 and another from 0 to 5, the first moves in pass 0 and the second in pass 1.
            // Whatever moved in pass 0 then equals its answer and is skipped.
            const bool leaving = to.at(i) == 0 || live.at(i)->on() != 0;
            if (live.at(i)->on() != to.at(i) && leaving == (pass == 0) &&
                live_->contains(live.at(i))) {
                live.at(i)->moveTo(to.at(i), connection_.outputById(to.at(i)));
            }
        }
    }
}

void WaylandOverlayWindows::layoutChanged() {
    for (WaylandOverlayWindow* window : std::as_const(*live_)) {
        // Each window compares its own rectangles first, so a layout change that does not touch
        // our windows costs no frame.
        window->ownWindowsChanged();
    }
}

void WaylandOverlayWindows::blurChanged() {
    if (connection_.offersBlur()) {
        log_.log(QStringLiteral("[OMBRY] Glass: the compositor blurs behind the backdrop again "
                                "(glass=compositor-blur)"));
    } else {
        log_.log(
            QStringLiteral("[OMBRY] Glass: flat from now on (%1; glass=flat)").arg(flatReason_));
    }
    for (WaylandOverlayWindow* window : std::as_const(*live_)) {
        // Painted without a comparison: the same style looks different as a wash over blur and as
        // a flat sheet, and paint also sets or releases the blur request.
        window->blurChanged();
    }
}

std::optional<OmbryGlassSource> WaylandOverlayWindows::glassSource() const {
    // Stationary backdrops ask for the blur behind their whole surface, the
    // layer surfaces behind all but the holes: either way the compositor's.
    return connection_.offersBlur() ? OmbryGlassSource::compositorBlur : OmbryGlassSource::flat;
}

QString WaylandOverlayWindows::flatGlassReason() const {
    return connection_.offersBlur() ? QString() : flatReason_;
}

QList<OmbryOrderingMethod> WaylandOverlayWindows::orderingMethods() const {
    if (stationary_) {
        return {OmbryOrderingMethod::restackBelow};
    }
    return ombryAllOrderingMethods();
}

std::optional<QList<qint64>>
WaylandOverlayWindows::serverStackingOrder(const QList<qint64>& windows) const {
    std::optional<QList<qint64>> all = stacking_ ? stacking_() : std::nullopt;
    if (all) {
        // Only removes entries, so the source's order stands: 9, 4, 7 asked for 7 and 9 gives 9,
        // 7. Without a source the answer stays empty-handed, which is not the same as an empty
        // list.
        all->removeIf([&windows](qint64 number) { return !windows.contains(number); });
    }
    return all;
}

bool WaylandOverlayWindows::placementPending(const QList<qint64>& windows) const {
    const std::optional<QList<qint64>> all = stacking_ ? stacking_() : std::nullopt;
    // With no order known, a missing window proves nothing, so nothing is reported as pending.
    if (!all) {
        return false;
    }
    for (const qint64 number : windows) {
        // Lower numbers are not backdrops of ours, and their absence is ignored. One backdrop
        // missing from the order is enough for true.
        if (number >= kFirstNumber && !all->contains(number)) {
            return true;
        }
    }
    return false;
}
