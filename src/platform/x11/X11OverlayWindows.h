#pragma once

// Builds the backdrop windows on X11 and keeps the compatibility windows at
// their level (X11FloatingLevel: above other applications' windows, below
// this application's windows, docks, menus and tooltips): whenever the window
// manager restacks (_NET_CLIENT_LIST_STACKING changes) the shown ones are
// put back there.

#include "platform/OverlayWindowPort.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class X11Connection;
class X11OverlayWindow;
class X11SharedState;

class X11OverlayWindows final : public OverlayWindowPort {
public:
    X11OverlayWindows(X11Connection& connection, const X11SharedState& state);
    ~X11OverlayWindows() override;

    std::unique_ptr<OverlayWindow> createWindow(OverlayWindowKind kind, const QRectF& screenFrame,
                                                const QString& title) override;
    /// Every method: which one a window manager honours shows only in its
    /// stacking list.
    QList<OmbryOrderingMethod> orderingMethods() const override;

    /// Whether a compositing manager owns _NET_WM_CM_S<screen> now.
    bool compositorRunning() const;

    /// Called on the main thread when a compositing manager starts or stops
    /// (windows made before keep their visual: they have to be rebuilt).
    void setCompositorChangeHandler(std::function<void()> handler) {
        onCompositorChange_ = std::move(handler);
    }

private:
    class Tracked;
    void handleEvent(const void* event);
    /// Puts the shown compatibility windows, and showing if not null, at
    /// their level.
    void restackFloating(X11OverlayWindow* showing);

    X11Connection& connection_;
    const X11SharedState& state_;
    int handlerKey_ = 0;
    unsigned int compositorAtom_ = 0;
    bool warnedNoCompositor_ = false;
    int xfixesEventBase_ = -1;
    std::function<void()> onCompositorChange_;
    /// Live windows (removed by the windows' wrappers when destroyed).
    std::shared_ptr<std::vector<X11OverlayWindow*>> live_;
    /// Handed weakly to the windows, which outlive nothing of this object.
    std::shared_ptr<std::function<void(X11OverlayWindow*)>> restack_;
};
