// Test only (never installed): gives the headless seat a pointer and a
// keyboard (clients asking for them would otherwise crash the shell), hides
// the overview, and offers clicks, drags, the shortcut's keys (and holding
// them for another binding), screenshots and when moves and resizes ended
// over D-Bus as com.ulvenor.ombry.Test.
const {Gio, GLib, Clutter, Meta, Shell} = imports.gi;
const Main = imports.ui.main;

const IFACE = `
<node><interface name="com.ulvenor.ombry.Test1">
  <method name="Click"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
  <method name="Drag">
    <arg type="i" direction="in"/><arg type="i" direction="in"/>
    <arg type="i" direction="in"/><arg type="i" direction="in"/>
  </method>
  <method name="Shortcut"/>
  <method name="HoldShortcut"><arg type="b" direction="in"/><arg type="b" direction="out"/></method>
  <method name="Screenshot"><arg type="s" direction="in"/><arg type="b" direction="out"/></method>
  <method name="Ready"><arg type="b" direction="out"/></method>
  <method name="GrabEnds"><arg type="s" direction="out"/></method>
  <method name="EndGrab"/>
</interface></node>`;

let pointer = null;
let keyboard = null;
let exported = null;
let owner = 0;
let devicesSince = 0;
let held = 0;
let grabEnds = 0;
let lastGrabEnd = 0;
let grabEndId = 0;

function now() {
    return GLib.get_monotonic_time();
}

const service = {
    Click(x, y) {
        pointer.notify_absolute_motion(now(), x, y);
        pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
    },
    // Super held, the primary button pressed at (x1, y1), the pointer moved
    // to (x2, y2) in steps, released: how a user moves a window on GNOME
    // from anywhere inside it. The events go out at once, a millisecond
    // apart, and the seat delivers them in order: a timer between them
    // could be dropped (gjs refuses callbacks that fall in a garbage
    // collection sweep), leaving the button down.
    Drag(x1, y1, x2, y2) {
        const steps = 12;
        let t = now();
        const next = () => (t += 1000);
        keyboard.notify_keyval(next(), Clutter.KEY_Super_L, Clutter.KeyState.PRESSED);
        pointer.notify_absolute_motion(next(), x1, y1);
        pointer.notify_button(next(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        for (let step = 1; step <= steps; step++) {
            pointer.notify_absolute_motion(next(), x1 + (x2 - x1) * step / steps,
                y1 + (y2 - y1) * step / steps);
        }
        pointer.notify_button(next(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
        keyboard.notify_keyval(next(), Clutter.KEY_Super_L, Clutter.KeyState.RELEASED);
    },
    // Takes Ctrl+Alt+Super+F for another binding (true) or gives it back.
    HoldShortcut(hold) {
        if (held !== 0) {
            global.display.ungrab_accelerator(held);
            held = 0;
        }
        if (hold) {
            held = global.display.grab_accelerator('<Control><Alt><Super>f',
                Meta.KeyBindingFlags.NONE);
        }
        return !hold || held !== 0;
    },
    Shortcut() {
        const keys = [Clutter.KEY_Control_L, Clutter.KEY_Alt_L, Clutter.KEY_Super_L, Clutter.KEY_f];
        keys.forEach(k => keyboard.notify_keyval(now(), k, Clutter.KeyState.PRESSED));
        keys.reverse().forEach(k => keyboard.notify_keyval(now(), k, Clutter.KeyState.RELEASED));
    },
    ScreenshotAsync([path], invocation) {
        const file = Gio.File.new_for_path(path);
        const stream = file.replace(null, false, Gio.FileCreateFlags.NONE, null);
        const shooter = new Shell.Screenshot();
        shooter.screenshot(false, stream, (o, res) => {
            let ok = false;
            try {
                shooter.screenshot_finish(res);
                ok = true;
            } catch (e) {
                log(`ombry-test: screenshot failed: ${e}`);
            }
            stream.close(null);
            invocation.return_value(new GLib.Variant('(b)', [ok]));
        });
    },
    // "<how many moves or resizes ended> <wall clock of the last end, µs>",
    // to hold against the bridge's reports as dbus-monitor stamps them.
    GrabEnds() {
        return `${grabEnds} ${lastGrabEnd}`;
    },
    // The end of a move of the focused window with nothing moved: what the
    // shell says when a drag ends, without the position changes before it.
    EndGrab() {
        const win = global.display.focus_window;
        if (win) {
            global.display.emit('grab-op-end', win, Meta.GrabOp.MOVING);
        }
    },
    // Started, the overview hidden, and the virtual devices a while old:
    // the shell adds them to the seat on its input thread, and a client
    // asking for a pointer before they arrive crashes the headless shell.
    Ready() {
        return !Main.layoutManager._startingUp && !Main.overview.visible &&
            now() - devicesSince > 1500000;
    },
};

function init() {}

function enable() {
    const seat = Clutter.get_default_backend().get_default_seat();
    pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    devicesSince = now();
    grabEndId = global.display.connect('grab-op-end', () => {
        grabEnds++;
        lastGrabEnd = GLib.get_real_time();
    });
    exported = Gio.DBusExportedObject.wrapJSObject(IFACE, service);
    exported.export(Gio.DBus.session, '/com/ulvenor/ombry/Test');
    owner = Gio.bus_own_name(Gio.BusType.SESSION, 'com.ulvenor.ombry.Test',
        Gio.BusNameOwnerFlags.NONE, null, null, null);
    const hide = () => Main.overview.hide();
    if (Main.layoutManager._startingUp) {
        Main.layoutManager.connect('startup-complete', hide);
    } else {
        hide();
    }
}

function disable() {
    if (grabEndId) {
        global.display.disconnect(grabEndId);
        grabEndId = 0;
    }
    if (exported) {
        exported.unexport();
        exported = null;
    }
    if (owner) {
        Gio.bus_unown_name(owner);
        owner = 0;
    }
    pointer = null;
    keyboard = null;
}
