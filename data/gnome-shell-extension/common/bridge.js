// The bridge between GNOME Shell and ulvenor-ombry, shared by both variants
// of the extension (GNOME 43-44 and 45+). It reports window facts and their
// changes over D-Bus and carries out what the application asks: activating
// a window, keeping our backdrop windows directly below a window with the
// shell's blur behind them, showing an overlay picture the application
// painted over the shell's blur in the rectangles it names, grabbing one
// shortcut. It decides nothing itself.
//
// makeBridge(gi) takes the modules it needs ({Gio, GLib, GdkPixbuf, Clutter,
// Cogl, Meta, Shell, St, Main}) and returns {enable(), disable()}. Every
// change it made is undone by disable() and when the application leaves
// the bus.

const OMBRY_BUS_NAME = 'com.ulvenor.ombry.Shell';
const OMBRY_OBJECT_PATH = '/com/ulvenor/ombry/Shell';
const OMBRY_INTERFACE = `
<node>
  <interface name="com.ulvenor.ombry.Shell1">
    <method name="GetWindows"><arg type="s" direction="out" name="json"/></method>
    <method name="Activate">
      <arg type="t" direction="in" name="window"/><arg type="b" direction="out" name="done"/>
    </method>
    <method name="SetBackdrop">
      <arg type="s" direction="in" name="appId"/><arg type="t" direction="in" name="below"/>
      <arg type="d" direction="in" name="blurSigma"/>
      <arg type="i" direction="in" name="x"/><arg type="i" direction="in" name="y"/>
      <arg type="i" direction="in" name="width"/><arg type="i" direction="in" name="height"/>
    </method>
    <method name="RemoveBackdrop"><arg type="s" direction="in" name="appId"/></method>
    <method name="SetOverlay">
      <arg type="s" direction="in" name="key"/><arg type="s" direction="in" name="image"/>
      <arg type="i" direction="in" name="x"/><arg type="i" direction="in" name="y"/>
      <arg type="d" direction="in" name="blurSigma"/>
      <arg type="a(iiii)" direction="in" name="glass"/>
    </method>
    <method name="GrabShortcut">
      <arg type="s" direction="in" name="accelerator"/><arg type="b" direction="out" name="done"/>
    </method>
    <method name="ReleaseShortcut"/>
    <signal name="WindowsChanged"/>
    <signal name="ShortcutPressed"/>
    <property name="Version" type="u" access="read"/>
  </interface>
</node>`;

function makeBridge(gi) {
    const {Gio, GLib, GdkPixbuf, Clutter, Cogl, Meta, Shell, St, Main} = gi;
    const display = global.display;

    let exported = null;
    let ownerId = 0;
    let signals = [];       // [object, handler id] the bridge connected
    let windowSignals = new Map(); // Meta.Window -> [handler ids]
    let changeSource = 0;
    let client = null;      // unique bus name of the application
    let clientWatch = 0;
    const backdrops = new Map(); // app id -> {below, sigma, rect, placed}
    const overlays = new Map(); // key -> {group, picture, tiles}
    let shortcutAction = 0;
    let restacking = false;

    function typeName(win) {
        switch (win.get_window_type()) {
        case Meta.WindowType.NORMAL: return 'normal';
        case Meta.WindowType.DIALOG:
        case Meta.WindowType.MODAL_DIALOG: return 'dialog';
        case Meta.WindowType.DESKTOP: return 'desktop';
        case Meta.WindowType.DOCK: return 'dock';
        default: return 'other';
        }
    }

    function appIdOf(win) {
        return win.get_gtk_application_id() || win.get_wm_class() || '';
    }

    function listedWindows() {
        const windows = global.get_window_actors()
            .map(actor => actor.get_meta_window())
            .filter(win => win && !win.is_override_redirect());
        // Front to back.
        return display.sort_windows_by_stacking(windows).reverse();
    }

    function facts() {
        const active = global.workspace_manager.get_active_workspace();
        const focus = display.get_focus_window();
        const monitors = [];
        for (let i = 0; i < display.get_n_monitors(); i++) {
            const r = display.get_monitor_geometry(i);
            const work = active.get_work_area_for_monitor(i);
            monitors.push({
                name: `monitor-${i}`, primary: i === display.get_primary_monitor(),
                x: r.x, y: r.y, width: r.width, height: r.height,
                workX: work.x, workY: work.y, workWidth: work.width, workHeight: work.height,
            });
        }
        const windows = listedWindows().map(win => {
            const r = win.get_frame_rect();
            return {
                id: win.get_id(), pid: win.get_pid(), appId: appIdOf(win),
                title: win.get_title() || '', type: typeName(win),
                x: r.x, y: r.y, width: r.width, height: r.height,
                focused: win === focus, minimized: win.minimized,
                visible: win.showing_on_its_workspace() &&
                    (win.is_on_all_workspaces() || win.located_on_workspace(active)),
                above: win.is_above(), skipTaskbar: win.is_skip_taskbar(),
            };
        });
        return JSON.stringify({monitors, windows});
    }

    // --- Change signals, folded into one per turn of the shell's loop ---
    function changed() {
        keepBackdropsBelow();
        if (changeSource !== 0 || !exported) {
            return;
        }
        changeSource = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
            changeSource = 0;
            if (exported) {
                exported.emit_signal('WindowsChanged', null);
            }
            return GLib.SOURCE_REMOVE;
        });
    }

    function watchWindow(win) {
        if (windowSignals.has(win)) {
            return;
        }
        const ids = ['position-changed', 'size-changed', 'notify::title', 'notify::minimized',
            'workspace-changed'].map(name => win.connect(name, changed));
        ids.push(win.connect('shown', () => {
            placeBackdrop(win);
            changed();
        }));
        ids.push(win.connect('unmanaged', () => {
            unwatchWindow(win);
            changed();
        }));
        windowSignals.set(win, ids);
        placeBackdrop(win);
        changed();
    }

    function unwatchWindow(win) {
        const ids = windowSignals.get(win);
        if (ids) {
            ids.forEach(id => win.disconnect(id));
            windowSignals.delete(win);
        }
    }

    function connect(object, name, handler) {
        signals.push([object, object.connect(name, handler)]);
    }

    // --- Backdrops: our own toplevels, kept directly below one window ---
    function windowById(id) {
        return listedWindows().find(win => win.get_id() === id) || null;
    }

    function backdropWindows(appId) {
        return listedWindows().filter(win => appIdOf(win) === appId);
    }

    function setBlur(win, sigma) {
        const actor = win.get_compositor_private();
        if (!actor) {
            return;
        }
        const old = actor.get_effect('ombry-blur');
        if (sigma <= 0) {
            if (old) {
                actor.remove_effect(old);
            }
            return;
        }
        if (old) {
            old.sigma = sigma;
            return;
        }
        actor.add_effect_with_name('ombry-blur', new Shell.BlurEffect({
            mode: Shell.BlurMode.BACKGROUND, brightness: 1.0, sigma,
        }));
    }

    function placeBackdrop(win) {
        const state = backdrops.get(appIdOf(win));
        if (!state) {
            return;
        }
        const [x, y, width, height] = state.rect;
        const r = win.get_frame_rect();
        if (r.x !== x || r.y !== y || r.width !== width || r.height !== height) {
            win.move_resize_frame(false, x, y, width, height);
        }
        if (!win.is_on_all_workspaces()) {
            win.stick();
        }
        setBlur(win, state.sigma);
        // The shell focuses a window as it first shows; a backdrop hands
        // the focus straight back to the window it stands below.
        const target = state.below ? windowById(state.below) : null;
        if (win.has_focus() && target && !target.minimized) {
            target.activate(global.get_current_time());
        }
    }

    // Raising the backdrop and then the window leaves [others, backdrop,
    // window] at the top; done only when that is not already the order, so
    // the restack it causes ends here.
    function keepBackdropsBelow() {
        if (restacking || backdrops.size === 0) {
            return;
        }
        restacking = true;
        try {
            const order = listedWindows();
            for (const [appId, state] of backdrops) {
                const target = state.below ? order.find(w => w.get_id() === state.below) : null;
                const mine = order.filter(w => appIdOf(w) === appId);
                for (const backdrop of mine) {
                    if (!target || target.minimized) {
                        continue;
                    }
                    const ti = order.indexOf(target);
                    const bi = order.indexOf(backdrop);
                    const between = order.slice(ti + 1, bi)
                        .filter(w => w.get_window_type() === Meta.WindowType.NORMAL);
                    if (bi === ti + 1 || (bi > ti && between.length === 0)) {
                        continue;
                    }
                    backdrop.raise();
                    target.raise();
                }
            }
        } finally {
            restacking = false;
        }
    }

    // --- The overlay: a picture the application painted, clicks pass ---
    // Below the picture, one actor per glass rectangle blurs what lies
    // behind it: a blur effect blurs its whole actor, so the area outside
    // the holes comes as rectangles that leave the holes out.
    function removeOverlays() {
        overlays.forEach(overlay => overlay.group.destroy());
        overlays.clear();
    }

    const quiet = {reactive: false, can_focus: false, track_hover: false};

    function setTileBlur(tile, sigma) {
        const old = tile.get_effect('ombry-blur');
        if (sigma <= 0) {
            if (old) {
                tile.remove_effect(old);
            }
        } else if (old) {
            old.sigma = sigma;
        } else {
            tile.add_effect_with_name('ombry-blur', new Shell.BlurEffect({
                mode: Shell.BlurMode.BACKGROUND, brightness: 1.0, sigma,
            }));
        }
    }

    function setOverlay(key, path, x, y, sigma, glass) {
        let overlay = overlays.get(key);
        if (!path) {
            if (overlay) {
                overlay.group.destroy();
                overlays.delete(key);
            }
            return;
        }
        const pixbuf = GdkPixbuf.Pixbuf.new_from_file(path);
        const image = new Clutter.Image();
        image.set_data(pixbuf.get_pixels(),
            pixbuf.get_has_alpha() ? Cogl.PixelFormat.RGBA_8888 : Cogl.PixelFormat.RGB_888,
            pixbuf.get_width(), pixbuf.get_height(), pixbuf.get_rowstride());
        if (!overlay) {
            overlay = {group: new St.Widget(quiet), picture: new St.Widget(quiet), tiles: []};
            overlay.group.add_child(overlay.picture);
            // Beside the window groups, not in them: the shell takes every
            // child of those for a window.
            Main.layoutManager.uiGroup.insert_child_above(overlay.group, global.top_window_group);
            overlays.set(key, overlay);
        }
        const tiles = overlay.tiles;
        while (tiles.length > glass.length) {
            tiles.pop().destroy();
        }
        while (tiles.length < glass.length) {
            const tile = new St.Widget(quiet);
            overlay.group.insert_child_below(tile, overlay.picture);
            tiles.push(tile);
        }
        glass.forEach(([tx, ty, tw, th], i) => {
            tiles[i].set_position(tx, ty);
            tiles[i].set_size(tw, th);
            setTileBlur(tiles[i], sigma);
        });
        overlay.picture.set_content(image);
        overlay.picture.set_size(pixbuf.get_width(), pixbuf.get_height());
        overlay.group.set_position(x, y);
        overlay.group.set_size(pixbuf.get_width(), pixbuf.get_height());
    }

    // --- The shortcut ---
    function releaseShortcut() {
        if (shortcutAction !== 0) {
            display.ungrab_accelerator(shortcutAction);
            Main.wm.allowKeybinding(Meta.external_binding_name_for_action(shortcutAction),
                Shell.ActionMode.NONE);
            shortcutAction = 0;
        }
    }

    function grabShortcut(accelerator) {
        releaseShortcut();
        const action = display.grab_accelerator(accelerator, Meta.KeyBindingFlags.NONE);
        if (action === Meta.KeyBindingAction.NONE) {
            return false;
        }
        shortcutAction = action;
        Main.wm.allowKeybinding(Meta.external_binding_name_for_action(action),
            Shell.ActionMode.NORMAL | Shell.ActionMode.OVERVIEW);
        return true;
    }

    // --- What the application leaves behind when it goes ---
    function forgetClient() {
        for (const appId of backdrops.keys()) {
            backdropWindows(appId).forEach(win => setBlur(win, 0));
        }
        backdrops.clear();
        removeOverlays();
        releaseShortcut();
        if (clientWatch !== 0) {
            Gio.bus_unwatch_name(clientWatch);
            clientWatch = 0;
        }
        client = null;
    }

    function noteClient(sender) {
        if (!sender || sender === client) {
            return;
        }
        forgetClient();
        client = sender;
        clientWatch = Gio.bus_watch_name(Gio.BusType.SESSION, sender, Gio.BusNameWatcherFlags.NONE,
            null, () => forgetClient());
    }

    const service = {
        // 2: SetOverlay blurs behind the glass rectangles it is given.
        get Version() {
            return 2;
        },
        GetWindows() {
            return facts();
        },
        Activate(id) {
            const win = windowById(id);
            if (!win) {
                return false;
            }
            Main.activateWindow(win);
            return true;
        },
        SetBackdrop(appId, below, sigma, x, y, width, height) {
            backdrops.set(appId, {below, sigma, rect: [x, y, width, height]});
            backdropWindows(appId).forEach(placeBackdrop);
            keepBackdropsBelow();
        },
        RemoveBackdrop(appId) {
            backdropWindows(appId).forEach(win => setBlur(win, 0));
            backdrops.delete(appId);
        },
        SetOverlay(key, path, x, y, sigma, glass) {
            setOverlay(key, path, x, y, sigma, glass);
        },
        GrabShortcut(accelerator) {
            return grabShortcut(accelerator);
        },
        ReleaseShortcut() {
            releaseShortcut();
        },
    };

    // The calls that leave something behind in the shell; their caller is
    // the application, whose leaving undoes it all. Reading and activating
    // leave nothing, so anyone may call them.
    const lasting = new Set(['SetBackdrop', 'SetOverlay', 'GrabShortcut']);

    function handleCall(connection, sender, path, iface, method, params, invocation) {
        if (lasting.has(method)) {
            noteClient(sender);
        }
        try {
            const args = params.deepUnpack();
            const result = service[method](...args);
            const info = exported.get_info().lookup_method(method);
            if (!info) {
                throw new Error(`no method ${method}`);
            }
            if (info.out_args.length === 0) {
                invocation.return_value(null);
            } else {
                invocation.return_value(new GLib.Variant(
                    `(${info.out_args[0].signature})`, [result]));
            }
        } catch (e) {
            invocation.return_error_literal(Gio.DBusError, Gio.DBusError.FAILED, `${e}`);
        }
    }

    function enable() {
        const info = Gio.DBusNodeInfo.new_for_xml(OMBRY_INTERFACE).interfaces[0];
        exported = new OmbryExport(GLib, info, handleCall, service);
        exported.export(Gio.DBus.session, OMBRY_OBJECT_PATH);
        ownerId = Gio.bus_own_name(Gio.BusType.SESSION, OMBRY_BUS_NAME, Gio.BusNameOwnerFlags.NONE,
            null, null, null);
        connect(display, 'window-created', (d, win) => watchWindow(win));
        connect(display, 'notify::focus-window', changed);
        connect(display, 'restacked', changed);
        // Once more when a move or resize ends: gjs drops a signal handler
        // whose call falls in a garbage collection sweep, and the last
        // position-changed of a drag may be one of them.
        connect(display, 'grab-op-end', changed);
        connect(display, 'accelerator-activated', (d, action) => {
            if (action === shortcutAction && shortcutAction !== 0 && exported) {
                exported.emit_signal('ShortcutPressed', null);
            }
        });
        connect(global.workspace_manager, 'active-workspace-changed', changed);
        connect(Main.layoutManager, 'monitors-changed', changed);
        listedWindows().forEach(watchWindow);
    }

    function disable() {
        forgetClient();
        if (changeSource !== 0) {
            GLib.source_remove(changeSource);
            changeSource = 0;
        }
        for (const [object, id] of signals) {
            object.disconnect(id);
        }
        signals = [];
        for (const win of [...windowSignals.keys()]) {
            unwatchWindow(win);
        }
        if (ownerId !== 0) {
            Gio.bus_unown_name(ownerId);
            ownerId = 0;
        }
        if (exported) {
            exported.unexport();
            exported = null;
        }
    }

    return {enable, disable};
}

// A D-Bus object whose method calls see their sender (the wrapped JS
// objects of gjs hide it).
class OmbryExport {
    constructor(GLib, info, handleCall, service) {
        this._GLib = GLib;
        this._info = info;
        this._handleCall = handleCall;
        this._service = service;
        this._connection = null;
        this._id = 0;
    }

    get_info() {
        return this._info;
    }

    export(connection, path) {
        this._connection = connection;
        this._path = path;
        this._id = connection.register_object(path, this._info,
            (conn, sender, objectPath, iface, method, params, invocation) =>
                this._handleCall(conn, sender, objectPath, iface, method, params, invocation),
            (conn, sender, objectPath, iface, property) =>
                new this._GLib.Variant('u', this._service[property]),
            null);
    }

    emit_signal(name, params) {
        if (this._connection) {
            this._connection.emit_signal(null, this._path, this._info.name, name, params);
        }
    }

    unexport() {
        if (this._connection && this._id) {
            this._connection.unregister_object(this._id);
        }
        this._connection = null;
        this._id = 0;
    }
}
