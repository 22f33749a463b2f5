#pragma once

// The screens on X11: the RandR monitors (the root window when RandR lists
// none), the primary monitor first, converted to screen coordinates. The
// list is re-read when RandR, the root window's size or the work area
// changes; onChanged then runs.

#include "platform/ScreenPort.h"

#include <QRect>

#include <functional>

class X11Connection;
class X11SharedState;

class X11Screens final : public ScreenPort {
public:
    X11Screens(X11Connection& connection, X11SharedState& state);
    ~X11Screens() override;

    QList<OmbryScreen> screens() const override;

    /// Called on the main thread after the screens changed.
    void setChangeHandler(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

    /// Monitor rectangles in root coordinates, primary first.
    const QList<QRect>& monitors() const { return monitors_; }

    /// Reads the monitors again; returns whether anything changed.
    bool reload();

    /// Orders monitors so that the primary one comes first, keeping the order
    /// of the rest; the primary is the first flagged one, else the first.
    static QList<QRect> primaryFirst(const QList<QRect>& monitors, int primaryIndex);

private:
    void handleEvent(const void* event);
    QList<QRect> readMonitors() const;
    QRect readWorkArea() const;

    X11Connection& connection_;
    X11SharedState& state_;
    int handlerKey_ = 0;
    int randrEventBase_ = -1;
    QList<QRect> monitors_;
    QRect workArea_;
    QList<OmbryScreen> screens_;
    std::function<void()> onChanged_;
};
