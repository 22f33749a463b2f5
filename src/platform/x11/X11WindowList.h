#pragma once

// The window list on X11: the window manager's stacking list of client
// windows (_NET_CLIENT_LIST_STACKING), front to back, with every window's
// facts read in one pipelined batch.

#include "platform/WindowListPort.h"
#include "platform/x11/X11WindowFacts.h"
#include "platform/x11/X11WindowQuery.h"

class X11QueryConnection;
class X11SharedState;

class X11WindowList final : public WindowListPort {
public:
    /// Layers given to windows that are not ordinary application windows.
    static constexpr qint64 kDesktopLayer = -2147483623;
    static constexpr qint64 kBelowLayer = -1;
    static constexpr qint64 kAboveLayer = 3;
    static constexpr qint64 kDockLayer = 20;

    X11WindowList(X11QueryConnection& connection, const X11SharedState& state);

    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override;

    /// The same query with a chosen strategy, for the benchmark.
    std::optional<QList<OmbryWindowListRow>>
    copyWindowList(Options options, X11WindowQuery::Strategy strategy) const;

private:
    X11QueryConnection& connection_;
    const X11SharedState& state_;
};
