// ulvenor-ombry's bridge for GNOME Shell 43 and 44 (imports.* modules); the
// logic is in bridge.js, shared with the variant for GNOME 45 and later.
const {Gio, GLib, GdkPixbuf, Clutter, Cogl, Meta, Shell, St} = imports.gi;
const Main = imports.ui.main;
const Me = imports.misc.extensionUtils.getCurrentExtension();

let bridge = null;

function init() {}

function enable() {
    bridge = Me.imports.bridge.makeBridge({Gio, GLib, GdkPixbuf, Clutter, Cogl, Meta, Shell, St, Main});
    bridge.enable();
}

function disable() {
    if (bridge) {
        bridge.disable();
        bridge = null;
    }
}
