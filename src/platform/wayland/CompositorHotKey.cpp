#include "platform/wayland/CompositorHotKey.h"

#include "platform/SystemLogPort.h"

int CompositorHotKey::registerHotKey() {
    log_.log(QStringLiteral(
        "[OMBRY] Shortcut: Wayland leaves global shortcuts to the compositor; bind one to "
        "\"ulvenor-ombry toggle\" (sway: bindsym Ctrl+Mod1+Mod4+f exec ulvenor-ombry toggle)"));
    return compositorBindingNeeded;
}

int CompositorHotKey::installPressHandler(std::function<void()>) {
    // Presses never reach this process; the binding runs the toggle command.
    return compositorBindingNeeded;
}
