#pragma once

// The ways a backend can ask the window manager to stack a backdrop window
// directly below another window. Window managers honour different ones (some
// lower the backdrop to the very bottom when asked for one, and stack it
// right below the window when asked for another), so the stationary backdrop
// tries them in this order and checks each in the window list.

#include <QList>

enum class OmbryOrderingMethod {
    /// Restack the backdrop directly below the window.
    restackBelow,
    /// Raise the backdrop to the top, then raise the window above it.
    raiseBackdropThenWindow,
    /// Ask for the backdrop's stacking with the window as sibling, below it,
    /// through the window manager's configure path.
    configureBelow,
    /// Raise the backdrop to the top, then activate the window.
    raiseBackdropThenActivate,
};

/// Every method, in the order they are tried.
inline QList<OmbryOrderingMethod> ombryAllOrderingMethods() {
    return {OmbryOrderingMethod::restackBelow, OmbryOrderingMethod::raiseBackdropThenWindow,
            OmbryOrderingMethod::configureBelow, OmbryOrderingMethod::raiseBackdropThenActivate};
}
