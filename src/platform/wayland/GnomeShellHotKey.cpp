/*
 * Tracks one shell grab with two flags: registered_ says the shortcut is wanted, waiting_ that its
 * grab is still owed because the extension is away. registerHotKey() grabs at once or leaves the
 * grab to extensionAppeared(), and extensionLeft() turns a held grab back into an owed one.
 * Presses reach the handler only while registered_ is set.
 */
#include "platform/wayland/GnomeShellHotKey.h"

#include "platform/SystemLogPort.h"
#include "platform/wayland/GnomeShellBridge.h"

GnomeShellHotKey::GnomeShellHotKey(GnomeShellBridge& bridge, SystemLogPort& log)
    : bridge_(bridge), log_(log) {
    bridge_.onShortcutPressed = [this]() {
        if (registered_ && onPress_) {
            onPress_();
        }
    };
}

GnomeShellHotKey::~GnomeShellHotKey() {
    // The bridge's callback captures this, so it must be gone before the object is.
    bridge_.onShortcutPressed = nullptr;
    unregisterHotKey();
}

namespace {
const QString kAccelerator = QStringLiteral("<Control><Alt><Super>f");
}

int GnomeShellHotKey::registerHotKey() {
    if (!bridge_.present()) {
        waiting_ = true;
        registered_ = true;
        return 0;
    }
    if (!bridge_.grabShortcut(kAccelerator)) {
        log_.log(QStringLiteral("[OMBRY] GNOME Shell did not grant Ctrl+Alt+Super+F (another "
                                "shortcut uses it, or the extension does not answer)."));
        return grabRefused;
    }
    registered_ = true;
    return 0;
}

int GnomeShellHotKey::installPressHandler(std::function<void()> onPress) {
    onPress_ = std::move(onPress);
    return 0;
}

void GnomeShellHotKey::unregisterHotKey() {
    if (registered_) {
        registered_ = false;
        // An owed grab is not held by the shell, so there is nothing to release.
        if (!waiting_) {
            bridge_.releaseShortcut();
        }
        waiting_ = false;
    }
}

void GnomeShellHotKey::extensionAppeared() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    const bool granted = bridge_.grabShortcut(kAccelerator);
    if (!granted) {
        log_.log(QStringLiteral("[OMBRY] GNOME Shell did not grant Ctrl+Alt+Super+F: another "
                                "shortcut uses it."));
        // Cleared so that a later unregister does not release a grab the shell refused.
        registered_ = false;
    }
    if (lateResult_) {
        lateResult_(granted ? 0 : grabRefused);
    }
}

void GnomeShellHotKey::extensionLeft() {
    if (registered_) {
        waiting_ = true;
    }
}

void GnomeShellHotKey::removePressHandler() {
    onPress_ = nullptr;
}
