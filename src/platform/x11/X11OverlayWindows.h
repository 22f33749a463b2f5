#pragma once

// Builds the backdrop windows on X11 and keeps the compatibility windows
// above every other window: whenever the window manager restacks
// (_NET_CLIENT_LIST_STACKING changes) the shown ones are raised again.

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

    X11Connection& connection_;
    const X11SharedState& state_;
    int handlerKey_ = 0;
    unsigned int compositorAtom_ = 0;
    bool warnedNoCompositor_ = false;
    int xfixesEventBase_ = -1;
    std::function<void()> onCompositorChange_;
    /// Live windows (removed by the windows' wrappers when destroyed).
    std::shared_ptr<std::vector<X11OverlayWindow*>> live_;
};
