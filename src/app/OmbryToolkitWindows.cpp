#include "app/OmbryToolkitWindows.h"

#include "platform/wayland/WaylandToolkitWindows.h"
#include "platform/x11/X11ToolkitWindows.h"

std::unique_ptr<ToolkitWindowPort> ombryMakeToolkitWindows() {
    if (std::unique_ptr<X11ToolkitWindows> x11 = X11ToolkitWindows::forQtConnection()) {
        return x11;
    }
    return std::make_unique<WaylandToolkitWindows>();
}
