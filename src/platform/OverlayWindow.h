#pragma once

// One borderless backdrop window covering a screen. Created by
// OverlayWindowPort; owned by the overlay coordinator that asked for it.
// Main thread only.

#include "platform/OmbryLayerStyle.h"
#include "platform/OmbryOrderingMethod.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <functional>

enum class OverlayWindowKind {
    /// Ordinary window layer, ordered right behind the focused window;
    /// takes clicks; titled so it can be recognised in the window list.
    stationary,
    /// Floats above ordinary windows; clicks pass through; shows holes
    /// where windows must stay clear.
    compatibility,
};

class OverlayWindow {
public:
    virtual ~OverlayWindow() = default;

    /// The window server's number for this window, as it appears in the
    /// window list; stays the same for the window's life. 0 only when the
    /// server could not create the window.
    virtual qint64 windowNumber() const = 0;

    /// The title given at creation ("" for compatibility windows).
    virtual QString title() const = 0;

    /// The window's frame in screen coordinates (origin bottom-left of the
    /// primary screen, y up).
    virtual QRectF frame() const = 0;

    /// Whether the window is ordered in (shown).
    virtual bool isVisible() const = 0;

    /// Shows the window and asks the window server, the way method says, to
    /// stack it directly below the window with that number. Returns at once:
    /// the request has no answer, whether it took effect shows only in the
    /// window list. A method the backend does not offer is asked the first
    /// way it offers.
    virtual void orderBelow(qint64 windowNumber, OmbryOrderingMethod method) = 0;

    /// Shows the window at the front of its layer, even though this
    /// application is not active.
    virtual void orderFrontRegardless() = 0;

    /// Hides the window; it keeps its style and can be shown again.
    virtual void orderOut() = 0;

    /// Hides and destroys the window on the server. Afterwards every call but
    /// the accessors does nothing.
    virtual void close() = 0;

    /// Paints the four layers with style from now on.
    virtual void applyStyle(const OmbryLayerStyle& style) = 0;

    /// Compatibility windows: cuts rounded holes into every layer. holes are
    /// in the window's own coordinates (origin at its bottom-left corner,
    /// y up) and already validated; the fill is the window's bounds less one
    /// rounded rectangle (corner radius cornerRadius) per hole, the holes
    /// united: where two overlap (a dialog over its window) all stays clear.
    /// An empty list removes every hole.
    virtual void setClearRegions(const QList<QRectF>& holes, double cornerRadius) = 0;

    /// Compatibility windows: the corner radius of each hole the next
    /// setClearRegions cuts (radii[i] for holes[i]; holes past the end take
    /// the radius given there). A backend that rounds every hole alike
    /// ignores it.
    virtual void setHoleCornerRadii(const QList<double>& radii) { Q_UNUSED(radii); }

    /// Stationary windows: handler runs on the main thread for every left or
    /// right click on the window; scrolling over the window is swallowed.
    virtual void setClickHandler(std::function<void()> handler) = 0;
};
