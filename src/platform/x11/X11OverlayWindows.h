#pragma once

// Builds the backdrop windows on X11 and keeps the compatibility windows at
// their level (X11FloatingLevel: above other applications' windows, below
// this application's windows, docks, menus and tooltips): whenever the window
// manager restacks (_NET_CLIENT_LIST_STACKING changes) and whenever a
// window of the root maps or changes its place in the server's stack, the
// shown ones are put back there, on the next turn of the event loop. With a
// connection for it, what that takes is read on a worker
// (X11FloatingLevelReader): the main thread only sends the restack.
// Chooses where the glass's blur comes from, once per set of windows: the
// compositor's when it announces blur behind, else our own of the windows
// below (with a compositor) or of the screen the server keeps for us
// (without one).

#include "platform/OverlayWindowPort.h"
#include "platform/x11/X11FloatingLevelReader.h"

#include <QList>
#include <QPointer>

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SchedulerPort;
class X11BehindWindows;
class X11Connection;
class X11OverlayWindow;
class X11RenderFormats;
class X11SharedState;
class X11WindowManagerPresence;

class X11OverlayWindows final : public OverlayWindowPort {
public:
    /// levelConnection, when given, is the compatibility windows' level
    /// reader's own (used on its worker); without it the level is read on
    /// the main connection, waiting for the server.
    X11OverlayWindows(X11Connection& connection, const X11SharedState& state,
                      SchedulerPort& scheduler,
                      std::unique_ptr<X11Connection> levelConnection = nullptr);
    ~X11OverlayWindows() override;

    std::unique_ptr<OverlayWindow> createWindow(OverlayWindowKind kind, const QRectF& screenFrame,
                                                const QString& title) override;
    /// Every method: which one a window manager honours shows only in its
    /// stacking list.
    QList<OmbryOrderingMethod> orderingMethods() const override;
    /// Read with QueryTree (X11ServerStacking): a few round trips.
    std::optional<QList<qint64>> serverStackingOrder(const QList<qint64>& windows) const override;
    bool floatingWindowsCovered() const override { return floatingCovered_; }
    /// A backdrop shown without a compositor maps once the windows behind
    /// it are read (X11OverlayWindow::waitingToMap), a fraction of a second
    /// later.
    bool placementPending(const QList<qint64>& windows) const override;

    /// Whether a compositing manager owns _NET_WM_CM_S<screen> now.
    bool compositorRunning() const;

    /// What the glass is made of: chosen when the windows were last built
    /// (before any: what the desktop offered when this factory was made),
    /// and again the moment a compositing manager starts or stops, before
    /// the windows are rebuilt for it.
    std::optional<OmbryGlassSource> glassSource() const override { return glassSource_; }
    QString flatGlassReason() const override;

    /// Called on the main thread when a compositing manager starts or stops
    /// (windows made before keep their visual: they have to be rebuilt).
    void setCompositorChangeHandler(std::function<void()> handler) {
        onCompositorChange_ = std::move(handler);
    }
    /// Called on the main thread when a window manager takes the screen
    /// over (WM_S<screen> gets a new owner, as when one replaces another):
    /// the backdrop windows are to be rebuilt for it, and every ordering
    /// method tried again.
    void setWindowManagerChangeHandler(std::function<void()> handler) {
        onWindowManagerChange_ = std::move(handler);
    }

private:
    class Tracked;
    void handleEvent(const void* event);
    /// Asks the server what the glass can be made of now (round trips).
    OmbryGlassSource detectGlassSource(bool composited) const;
    /// Whether the screen's pixels are colours (true colour) that the glass
    /// can blur and mix: not at depth 8 with a colour map, say.
    bool screenHoldsColours() const;
    /// Remembers source, logging a change once.
    void useGlassSource(OmbryGlassSource source);
    using Request = X11FloatingLevelReader::Request;
    /// The compatibility windows shown, and showing if not null, bottom to
    /// top.
    QList<xcb_window_t> shownFloating(const X11OverlayWindow* showing) const;
    /// Puts the shown compatibility windows, and showing if not null, at
    /// their level: at once by the level last read, and as the look that
    /// follows finds (here the first time).
    void restackFloating(X11OverlayWindow* showing);
    /// Asks for a look at the shown windows' level (on the worker when there
    /// is one).
    void lookAtFloatingLevel(Request request);
    void readFloatingLevelHere(const Request& request, const X11OverlayWindow* showing);
    /// Restacks the shown windows when reading says they stand wrong, and
    /// says whether they are covered once a look after a restack tells.
    void applyFloatingLevel(const Request& request, const X11FloatingLevel::Reading& reading,
                            const X11OverlayWindow* showing);
    /// Asks the worker to look once the restack fence's reply has come.
    void takeRestackFence();
    /// The root's child a structure event mapped or moved, when a
    /// compatibility window shows and the event may have put that child
    /// above it.
    std::optional<xcb_window_t> touchedRootChild(const void* event) const;
    /// Checks the touched children on the next turn, once however many
    /// events ask: the floor is read only when one of them stands above a
    /// compatibility window.
    void scheduleFloatingCheck(xcb_window_t touched);
    void checkTouchedChildren();

    X11Connection& connection_;
    const X11SharedState& state_;
    SchedulerPort& scheduler_;
    std::shared_ptr<X11RenderFormats> formats_;
    std::shared_ptr<X11BehindWindows> behind_;
    std::shared_ptr<X11WindowManagerPresence> windowManager_;
    std::optional<OmbryGlassSource> glassSource_;
    int handlerKey_ = 0;
    unsigned int compositorAtom_ = 0;
    unsigned int windowManagerAtom_ = 0;
    bool warnedNoCompositor_ = false;
    int xfixesEventBase_ = -1;
    std::function<void()> onCompositorChange_;
    std::function<void()> onWindowManagerChange_;
    /// Live windows (removed by the windows' wrappers when destroyed).
    std::shared_ptr<std::vector<X11OverlayWindow*>> live_;
    /// Handed weakly to the windows, which outlive nothing of this object.
    std::shared_ptr<std::function<void(X11OverlayWindow*)>> restack_;
    bool floatingCheckPosted_ = false;
    QList<xcb_window_t> touchedChildren_;
    bool floatingCovered_ = false;
    /// Whether the root's structure events were asked for.
    bool watchingRootStack_ = false;
    /// After a restack with a worker: a request sent after it, whose reply
    /// says the server has stacked and the worker may look whether it held.
    std::optional<unsigned int> restackFence_;
    int turnHandlerKey_ = 0;
    /// The floor last read (X11FloatingLevel::floor), once one was.
    std::optional<xcb_window_t> floor_;
    bool floorKnown_ = false;
    /// Last: its worker stops before the rest goes.
    std::unique_ptr<X11FloatingLevelReader> floatingReader_;
};
