/*
 * Keeps a table of the processes that own managed windows and of the active one, and answers
 * application queries from it. Root window events lead to reads on a worker, whose results are
 * posted back and applied on the main thread. There each new client list is compared with the last
 * to find launches and terminations, and the active window is then resolved against the updated
 * table. Observers are told through posted tasks after the state has changed. Activation goes the
 * other way: a window is chosen from the table, the snapshot and the stacking order, and a root
 * message asks the window manager for it.
 */
#include "platform/x11/X11Workspace.h"
#include "platform/x11/X11RootMessage.h"

#include "platform/SchedulerPort.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowQuery.h"

#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <utility>

X11Workspace::X11Workspace(X11Connection& connection, X11QueryConnection& query,
                           X11SharedState& state, SchedulerPort& scheduler)
    : connection_(connection), query_(query), state_(state), scheduler_(scheduler),
      entries_(XdgDesktopEntries::environmentDataFolders(),
               XdgDesktopEntries::environmentLocale()) {
    // Created before the event handler is registered, because handleEvent can lead to requestRead,
    // which uses reader_ without a null check.
    reader_ = std::make_unique<OmbrySerialQueue>(QStringLiteral("com.ulvenor.ombry.workspace"));
    // The active window is read with the list because a new list can turn an active process into a
    // known application, which applyActiveWindow has to notice.
    reloadTask_ = std::make_unique<OmbryCoalescedTask>(scheduler_, kReloadInterval,
                                                       [this] { requestRead(true, true); });
    handlerKey_ = connection_.addEventHandler(
        [this](const xcb_generic_event_t* event) { handleEvent(event); });
    // Start-up waits for the first answer: the engine asks for the front
    // application right after.
    apply(read(query_, true, true), false);
}

// The handler goes first so that no event can queue another read. Result tasks still waiting in
// the scheduler find alive_ expired and do nothing.
X11Workspace::~X11Workspace() {
    connection_.removeEventHandler(handlerKey_);
    // Joined before the members its reads use go.
    reader_.reset();
}

// Leaves the active window, activePid_ and activeKnown_ as they were, since the reading carries no
// active window. Launches and terminations are still announced.
void X11Workspace::reload() {
    apply(read(query_, true, false), false);
}

// Merges the wishes into two flags and queues runReads only when none is pending or running. If
// (true, false) and (false, true) arrive during one read, a single further read serves both.
void X11Workspace::requestRead(bool list, bool active) {
    {
        const std::lock_guard<std::mutex> lock(readsMutex_);
        listWanted_ = listWanted_ || list;
        activeWanted_ = activeWanted_ || active;
        if (reading_) {
            return;
        }
        reading_ = true;
    }
    reader_->async([this] { runReads(); });
}

void X11Workspace::runReads() {
    for (;;) {
        bool list = false;
        bool active = false;
        {
            const std::lock_guard<std::mutex> lock(readsMutex_);
            list = std::exchange(listWanted_, false);
            active = std::exchange(activeWanted_, false);
            // Finding no wish and clearing reading_ happen under one lock. A request therefore
            // either sets its flag in time for this loop or sees reading_ false and queues a new
            // run; between two locks it could be lost.
            if (!list && !active) {
                reading_ = false;
                return;
            }
        }
        Reading reading = read(query_, list, active);
        // The task may outlive this object, so it carries a weak pointer and touches no member
        // until the lock succeeds.
        std::weak_ptr<int> alive = alive_;
        scheduler_.post([this, alive, reading = std::move(reading)] {
            if (alive.lock()) {
                apply(reading, true);
            }
        });
    }
}

bool X11Workspace::waitForReads(std::chrono::milliseconds timeout) {
    return reader_->waitUntilIdle(timeout);
}

// Static and free of member state, so the worker and the constructor can both run it. The lease is
// held until the reading is complete.
X11Workspace::Reading X11Workspace::read(X11QueryConnection& query, bool list, bool active) {
    Reading reading;
    auto x = query.lease();
    xcb_connection_t* c = x->get();
    const X11Atoms& atoms = x->atoms();
    if (list) {
        const QList<xcb_window_t> clients =
            X11WindowQuery::windowListProperty(c, x->root(), atoms[X11Atom::_NET_CLIENT_LIST])
                .value_or(QList<xcb_window_t>());
        QList<X11WindowFacts> facts;
        if (X11WindowSnapshot* snapshot = x.caughtUpSnapshot()) {
            facts = snapshot->windows(*x, clients);
        }
        // Set even when the list is empty, so that apply can tell "no clients" from "list not
        // asked for".
        reading.clients = std::move(facts);
    }
    if (active) {
        const xcb_window_t window =
            X11WindowQuery::cardinal(c, x->root(), atoms[X11Atom::_NET_ACTIVE_WINDOW],
                                     XCB_ATOM_WINDOW)
                .value_or(XCB_WINDOW_NONE);
        // XCB_WINDOW_NONE is stored too: it says that no window is active, while an empty optional
        // says that the question was not asked.
        reading.activeWindow = window;
        // Uses the same conditions as applyClients does to fill windowOwners_. When they hold, the
        // owner will be found there and the extra request for the process id is spared. Without a
        // list in this reading, the id is requested for any active window.
        const bool listed =
            reading.clients && std::any_of(reading.clients->cbegin(), reading.clients->cend(),
                                           [window](const X11WindowFacts& f) {
                                               return f.window == window && f.exists && f.pid;
                                           });
        if (window != XCB_WINDOW_NONE && !listed) {
            if (const std::optional<quint32> raw = X11WindowQuery::cardinal(
                    c, window, atoms[X11Atom::_NET_WM_PID], XCB_ATOM_CARDINAL)) {
                reading.activePid = X11PropertyValues::processId(&*raw, 32, 1);
            }
        }
    }
    return reading;
}

// The clients go first: applyActiveWindow looks up windowOwners_ and applications_, which
// applyClients has just rebuilt.
void X11Workspace::apply(const Reading& reading, bool announceActive) {
    if (reading.clients) {
        applyClients(*reading.clients);
    }
    if (reading.activeWindow) {
        applyActiveWindow(*reading.activeWindow, reading.activePid, announceActive);
    }
}

// Signal 0 delivers nothing and only checks the target. An error other than ESRCH, such as EPERM
// for another user's process, still means that it exists. Zero and negative ids are refused
// because kill would take them as process groups.
bool X11Workspace::processExists(qint32 pid) {
    if (pid <= 0) {
        return false;
    }
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Folds the windows into one description: the first non-empty desktop id and class name win, and
// the policy starts as accessory until one window qualifies as regular.
OmbryRunningApplication X11Workspace::describe(qint32 pid, const QList<X11WindowFacts>& windows,
                                               const X11Atoms& atoms, XdgDesktopEntries& entries) {
    OmbryRunningApplication app;
    app.pid = pid;
    app.activationPolicy = OmbryActivationPolicy::accessory;
    QString desktopId;
    QString className;
    for (const X11WindowFacts& w : windows) {
        if (desktopId.isEmpty() && w.desktopEntryId) {
            desktopId = *w.desktopEntryId;
            if (desktopId.endsWith(QLatin1String(".desktop"))) {
                // Drops the 8 characters of the suffix, so "editor.desktop" and "editor" give the
                // same identifier.
                desktopId.chop(8);
            }
        }
        if (className.isEmpty()) {
            className = w.windowClass.className.isEmpty() ? w.windowClass.instanceName
                                                          : w.windowClass.className;
        }
        // A window without a type is a normal window.
        const bool normal = w.types.isEmpty() ||
                            w.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_NORMAL]) ||
                            w.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DIALOG]);
        // One such window is enough, and later windows cannot undo it: a process with a dock
        // window and a normal one is regular.
        if (w.exists && !w.overrideRedirect && normal &&
            !w.hasState(atoms[X11Atom::_NET_WM_STATE_SKIP_TASKBAR])) {
            app.activationPolicy = OmbryActivationPolicy::regular;
        }
    }
    if (!desktopId.isEmpty()) {
        app.bundleIdentifier = desktopId;
    } else if (!className.isEmpty()) {
        app.bundleIdentifier = className;
    }
    // Looked up by both names, so a process without a desktop id can still get its entry through
    // its class. With neither an entry nor a class, localizedName keeps its default.
    if (std::optional<XdgDesktopEntries::Entry> entry = entries.find(desktopId, className)) {
        app.localizedName = entry->name;
    } else if (!className.isEmpty()) {
        app.localizedName = className;
    }
    return app;
}

// An application lasts as long as it has a listed window with a process id. One that closes its
// last window counts as terminated here even if the process runs on.
void X11Workspace::applyClients(const QList<X11WindowFacts>& facts) {
    ++reloads_;
    const X11Atoms& atoms = connection_.atoms();

    QHash<qint32, QList<X11WindowFacts>> byPid;
    // QHash has no useful order, so the order of first appearance is kept apart. Windows of
    // processes 10, 20, 10 give seenOrder 10, 20 and two windows under 10.
    QList<qint32> seenOrder;
    windowOwners_.clear();
    for (const X11WindowFacts& f : facts) {
        if (!f.exists || !f.pid) {
            continue;
        }
        if (!byPid.contains(*f.pid)) {
            seenOrder.append(*f.pid);
        }
        byPid[*f.pid].append(f);
        windowOwners_.insert(f.window, *f.pid);
    }

    QList<qint32> launched;
    QList<qint32> terminated;
    // Collected first and removed afterwards, since launchOrder_ must not change while it is
    // iterated. With 10, 20 known and 20, 30 seen, 10 is terminated, 30 is launched and
    // launchOrder_ becomes 20, 30.
    for (qint32 pid : std::as_const(launchOrder_)) {
        if (!byPid.contains(pid)) {
            terminated.append(pid);
        }
    }
    for (qint32 pid : terminated) {
        launchOrder_.removeAll(pid);
        applications_.remove(pid);
        state_.forgetProcess(pid);
    }
    for (qint32 pid : std::as_const(seenOrder)) {
        if (!applications_.contains(pid)) {
            launchOrder_.append(pid);
            launched.append(pid);
        }
        // Rebuilt for known processes as well, because their windows, name or policy may have
        // changed; only new ones count as launched.
        Application app;
        for (const X11WindowFacts& f : byPid[pid]) {
            app.windows.append(f.window);
        }
        app.snapshot = describe(pid, byPid[pid], atoms, entries_);
        applications_.insert(pid, std::move(app));
    }
    {
        // runningApplication reads this copy under the same mutex and so never touches
        // applications_, which is changed without a lock.
        std::lock_guard lock(snapshotMutex_);
        snapshots_.clear();
        for (auto it = applications_.cbegin(); it != applications_.cend(); ++it) {
            snapshots_.insert(it.key(), it.value().snapshot);
        }
    }
    if (!launched.isEmpty()) {
        notify(Event::didLaunchApplication);
    }
    if (!terminated.isEmpty()) {
        notify(Event::didTerminateApplication);
    }
}

// The owner from the last client list takes precedence over readPid, which serves a window not
// listed yet. Without either, the front application becomes unknown.
void X11Workspace::applyActiveWindow(xcb_window_t window, std::optional<qint32> readPid,
                                     bool announce) {
    std::optional<qint32> pid;
    if (window != XCB_WINDOW_NONE) {
        if (auto it = windowOwners_.constFind(window); it != windowOwners_.constEnd()) {
            pid = it.value();
        } else {
            pid = readPid;
        }
    }
    activeWindow_ = window;
    if (pid) {
        state_.noteActivated(*pid, window);
    }
    // The front application is announced when it changes and when it comes
    // to be known: a window manager that is replaced lists its windows
    // again after it made one active, and the refresh that followed the
    // activation found no application to lock.
    const bool known = pid && applications_.contains(*pid);
    // If process 42 becomes active before its window is listed, it is announced with known false.
    // When the list brings it in, known turns true and it is announced again, though the id is the
    // same.
    const bool changed = pid != activePid_ || known != activeKnown_;
    activePid_ = pid;
    activeKnown_ = known;
    // Losing the front application updates the state above but is not announced.
    if (announce && changed && pid) {
        notify(Event::didActivateApplication);
    }
}

void X11Workspace::handleEvent(const xcb_generic_event_t* event) {
    // The top bit marks events sent by another client through SendEvent; masking it lets those
    // count like the server's own.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return;
    }
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->window != connection_.root()) {
        return;
    }
    const X11Atoms& atoms = connection_.atoms();
    if (property->atom == atoms[X11Atom::_NET_CLIENT_LIST]) {
        // Never inside the event drain: a client that makes and destroys
        // windows hundreds of times a second would hold the main thread.
        reloadTask_->request();
    } else if (property->atom == atoms[X11Atom::_NET_ACTIVE_WINDOW]) {
        requestRead(false, true);
    }
}

// Also empty when a process is active but has no entry in applications_. Whether it has terminated
// is checked at each call, as the stored snapshot may be older than the process's end.
std::optional<OmbryRunningApplication> X11Workspace::frontmostApplication() const {
    if (!activePid_) {
        return std::nullopt;
    }
    if (auto it = applications_.constFind(*activePid_); it != applications_.constEnd()) {
        OmbryRunningApplication app = it.value().snapshot;
        app.isTerminated = !processExists(app.pid);
        return app;
    }
    return std::nullopt;
}

QList<OmbryRunningApplication> X11Workspace::runningApplications() const {
    QList<OmbryRunningApplication> result;
    result.reserve(launchOrder_.size());
    for (qint32 pid : launchOrder_) {
        if (auto it = applications_.constFind(pid); it != applications_.constEnd()) {
            OmbryRunningApplication app = it.value().snapshot;
            app.isTerminated = !processExists(pid);
            result.append(app);
        }
    }
    return result;
}

std::optional<OmbryRunningApplication> X11Workspace::runningApplication(qint32 pid) const {
    std::optional<OmbryRunningApplication> app;
    {
        std::lock_guard lock(snapshotMutex_);
        if (auto it = snapshots_.constFind(pid); it != snapshots_.constEnd()) {
            app = it.value();
        }
    }
    if (app) {
        app->isTerminated = !processExists(pid);
    }
    return app;
}

qint32 X11Workspace::currentProcessIdentifier() const {
    return static_cast<qint32>(::getpid());
}

// Narrows the stored windows to those that still exist, belong to pid and are not hidden, then
// tries the activation history, the stacking order and finally the last one left.
std::optional<xcb_window_t> X11Workspace::preferredWindow(qint32 pid) const {
    auto it = applications_.constFind(pid);
    if (it == applications_.constEnd() || it.value().windows.isEmpty()) {
        return std::nullopt;
    }
    // Minimised windows are left alone: activating an application does not
    // bring back what the user minimised (and _NET_ACTIVE_WINDOW would).
    const xcb_atom_t hidden = connection_.atoms()[X11Atom::_NET_WM_STATE_HIDDEN];
    // The block ends the lease on the query connection before the history and the stacking list
    // are consulted.
    QList<xcb_window_t> windows;
    {
        // Answered from the snapshot the reload filled, without a request
        // for windows that only moved since.
        auto x = query_.lease();
        for (const X11WindowFacts& f : x.snapshot().windows(*x, it.value().windows)) {
            if (f.exists && f.pid == pid && !f.hasState(hidden)) {
                windows.append(f.window);
            }
        }
    }
    if (windows.isEmpty()) {
        return std::nullopt;
    }
    for (xcb_window_t window : state_.activationHistory(pid)) {
        if (windows.contains(window)) {
            return window;
        }
    }
    // Never active while we watched: the topmost in the stacking order.
    const std::optional<QList<xcb_window_t>> stacking =
        X11WindowQuery::windowListProperty(connection_.get(), connection_.root(),
                                           connection_.atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]);
    if (stacking) {
        // The list runs from bottom to top, so it is walked backwards: with 5, 7, 9 stacked and 5,
        // 7 as candidates, 7 is chosen.
        for (auto w = stacking->crbegin(); w != stacking->crend(); ++w) {
            if (windows.contains(*w)) {
                return *w;
            }
        }
    }
    // Reached when the stacking list could not be read or names none of the candidates. They keep
    // the client list's order, so this is the latest in it.
    return windows.last();
}

void X11Workspace::requestActivation(xcb_window_t window) const {
    // Source 2 (pager): honoured without focus-stealing checks.
    x11SendRootMessage(connection_.get(), connection_.root(), window,
                       connection_.atoms()[X11Atom::_NET_ACTIVE_WINDOW],
                       {2, XCB_CURRENT_TIME, activeWindow_, 0, 0});
    // xcb buffers requests; without the flush the message could wait until something else is sent.
    connection_.flush();
}

bool X11Workspace::activate(qint32 pid) {
    const std::optional<xcb_window_t> window = preferredWindow(pid);
    if (!window) {
        return false;
    }
    requestActivation(*window);
    return true;
}

// True means that this very window was asked for. False is returned even when the fallback found
// another window of pid to activate.
bool X11Workspace::activateWindow(qint32 pid, qint64 window) {
    // A window of the application, just seen shown: asked for at once,
    // without reading its windows again.
    const auto it = applications_.constFind(pid);
    // The range is checked before the cast to 32 bits, which would turn 0x100000001 into window 1.
    if (it != applications_.constEnd() && window > 0 && window <= 0xFFFFFFFFll &&
        it.value().windows.contains(static_cast<xcb_window_t>(window))) {
        requestActivation(static_cast<xcb_window_t>(window));
        return true;
    }
    activate(pid);
    return false;
}

bool X11Workspace::openUrl(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) {
        return false;
    }
    // The result says whether xdg-open was started, not whether it could open the address.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

// Tokens rise from 1 and are not reused, and the map is ordered by them, so notify posts callbacks
// in the order of registration.
WorkspacePort::ObserverToken X11Workspace::addObserver(Event event,
                                                       std::function<void()> callback) {
    const ObserverToken token = nextToken_++;
    observers_.emplace(token, std::make_pair(event, std::move(callback)));
    return token;
}

void X11Workspace::removeObserver(ObserverToken token) {
    observers_.erase(token);
}

void X11Workspace::notify(Event event) {
    for (const auto& [token, entry] : observers_) {
        if (entry.first != event) {
            continue;
        }
        // Looked up again when the task runs: an observer removed in the
        // meantime is not called.
        scheduler_.post([this, token = token]() {
            auto it = observers_.find(token);
            if (it != observers_.end()) {
                // Copied before the call: a callback that removes its own observer would otherwise
                // destroy the function while it runs.
                std::function<void()> callback = it->second.second;
                callback();
            }
        });
    }
}
