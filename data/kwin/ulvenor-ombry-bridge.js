// ulvenor-ombry's KWin script: reports every window and output to the
// application's bridge object on the session bus whenever something changes
// (no polling), and carries out the application's requests. The application
// fills in its bus name and this instance's token before loading it; a
// script whose token is not the current one is ignored by the bridge, so a
// stale instance cannot take requests meant for a new one.
var service = "@OMBRY_SERVICE@";
var token = "@OMBRY_TOKEN@";
var path = "/com/ulvenor/ombry/KWinBridge";
var iface = "com.ulvenor.ombry.KWinBridge";

// A stationary backdrop kept directly below one window: {below, above}.
var pair = null;
var restacking = false;

function uuidOf(c) {
    return c.internalId.toString();
}

function find(id) {
    var list = workspace.clientList();
    for (var i = 0; i < list.length; ++i) {
        if (uuidOf(list[i]) === id) {
            return list[i];
        }
    }
    return null;
}

function onCurrentDesktop(c) {
    return c.onAllDesktops || c.desktop === workspace.currentDesktop || c.desktop === -1;
}

// Layer-shell surfaces (panels, our own compatibility backdrop) come in
// the client list as normal windows; none of them can be moved, resized or
// minimised, which every application window can.
function isApplicationWindow(c) {
    return (c.normalWindow || c.dialog) && (c.moveable || c.resizeable || c.minimizable);
}

function report(gone) {
    var windows = [];
    var list = workspace.clientList();
    for (var i = 0; i < list.length; ++i) {
        var c = list[i];
        if (c === gone || !isApplicationWindow(c)) {
            continue;
        }
        var g = c.frameGeometry;
        windows.push({
            id: uuidOf(c),
            pid: c.pid,
            appId: c.desktopFileName || String(c.resourceClass),
            title: c.caption,
            x: g.x, y: g.y, w: g.width, h: g.height,
            active: c.active,
            minimized: c.minimized,
            visible: onCurrentDesktop(c),
            stack: c.stackingOrder
        });
    }
    var outputs = [];
    for (var s = 0; s < workspace.numScreens; ++s) {
        var full = workspace.clientArea(KWin.FullScreenArea, s, workspace.currentDesktop);
        var work = workspace.clientArea(KWin.MaximizeArea, s, workspace.currentDesktop);
        outputs.push({
            name: "", x: full.x, y: full.y, w: full.width, h: full.height,
            wx: work.x, wy: work.y, ww: work.width, wh: work.height
        });
    }
    callDBus(service, path, iface, "report", token, JSON.stringify({outputs: outputs, windows: windows}));
}

// Puts the backdrop directly below its window: activating the lower one,
// then the upper one, leaves [others, lower, upper].
function keepPair() {
    if (pair === null || restacking) {
        return;
    }
    var below = find(pair.below);
    var above = find(pair.above);
    if (below === null || above === null || above.minimized) {
        return;
    }
    if (above.stackingOrder === below.stackingOrder + 1 && workspace.activeClient === above) {
        return;
    }
    // Not reported on the way: the application takes the backdrop becoming
    // active for a click on it.
    restacking = true;
    workspace.activeClient = below;
    workspace.activeClient = above;
    restacking = false;
    report(null);
}

function run(command) {
    if (!command) {
        return;
    }
    var request = JSON.parse(command);
    if (request.op === "activate") {
        var c = find(request.id);
        if (c !== null) {
            workspace.activeClient = c;
        }
    } else if (request.op === "keepBelow") {
        pair = {below: request.below, above: request.above};
        keepPair();
    } else if (request.op === "release") {
        pair = null;
    } else if (request.op === "pointer") {
        var p = workspace.cursorPos;
        callDBus(service, path, iface, "pointer", token, p.x, p.y, workspace.activeScreen);
    } else if (request.op === "place") {
        // Where the window goes is the application's choice.
        var w = find(request.id);
        if (w !== null) {
            w.frameGeometry = {x: request.x, y: request.y, width: request.w, height: request.h};
        }
    }
}

// Requests arrive as the answers to a call the bridge holds open until it
// has one (or a keep-alive); an answer that is an error (a stale token, the
// application gone) ends this loop.
function nextCommand() {
    callDBus(service, path, iface, "nextCommand", token, function (command) {
        run(command);
        nextCommand();
    });
}

function changed() {
    if (!restacking) {
        report(null);
    }
}

function restackSoon() {
    // A click raises its window after the activation is announced: look
    // again once the event has been handled.
    if (pair !== null) {
        var t = new QTimer();
        t.singleShot = true;
        t.interval = 0;
        t.timeout.connect(function () { keepPair(); report(null); });
        t.start();
    }
}

function watch(c) {
    c.frameGeometryChanged.connect(changed);
    c.captionChanged.connect(changed);
    c.desktopChanged.connect(changed);
    c.minimizedChanged.connect(changed);
    c.stackingOrderChanged.connect(function () { changed(); restackSoon(); });
}

var initial = workspace.clientList();
for (var i = 0; i < initial.length; ++i) {
    watch(initial[i]);
}
workspace.clientAdded.connect(function (c) { watch(c); changed(); });
workspace.clientRemoved.connect(function (c) { report(c); });
workspace.clientActivated.connect(function () { changed(); restackSoon(); });
workspace.currentDesktopChanged.connect(changed);
workspace.numberScreensChanged.connect(changed);
workspace.virtualScreenSizeChanged.connect(changed);
report(null);
nextCommand();
