// ulvenor-ombry's bridge for GNOME Shell 45 and later (ES modules); the
// logic is in bridge.js, shared with the variant for GNOME 43 and 44.
import Clutter from 'gi://Clutter';
import Cogl from 'gi://Cogl';
import GdkPixbuf from 'gi://GdkPixbuf';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';
import St from 'gi://St';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {makeBridge} from './bridge.js';

export default class OmbryExtension extends Extension {
    enable() {
        this._bridge = makeBridge({Gio, GLib, GdkPixbuf, Clutter, Cogl, Meta, Shell, St, Main});
        this._bridge.enable();
    }

    disable() {
        this._bridge?.disable();
        this._bridge = null;
    }
}
