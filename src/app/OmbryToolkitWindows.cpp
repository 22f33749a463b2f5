#include "app/OmbryToolkitWindows.h"

#include "platform/wayland/WaylandToolkitWindows.h"
#include "platform/x11/X11ToolkitWindows.h"
#if HAVE_OMBRY_WAYLAND
#include "platform/wayland/SwayToolkitWindows.h"
#endif

std::unique_ptr<ToolkitWindowPort> ombryMakeToolkitWindows() {
    if (std::unique_ptr<X11ToolkitWindows> x11 = X11ToolkitWindows::forQtConnection()) {
        return x11;
    }
#if HAVE_OMBRY_WAYLAND
    // sway alone answers on SWAYSOCK; elsewhere the toolkit's windows open
    // where the compositor puts them.
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK")) {
        return std::make_unique<SwayToolkitWindows>(qEnvironmentVariable("SWAYSOCK"));
    }
#endif
    return std::make_unique<WaylandToolkitWindows>();
}
