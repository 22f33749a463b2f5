/*
 * Holds the state of a simulated desktop behind one recursive mutex: applications, windows, their
 * front-to-back stack, overlays, accessibility answers and logs of requests. Window values live in
 * windows_ and their order in stack_, so opening and closing must change both. Changes are
 * reported through noteChange(), and application or screen events through announce(); both post to
 * the scheduler, so handlers run at a later pump and without the lock. Queries derive the visible
 * order from stack_ by sorting on layer. Helpers that take no lock themselves expect the caller to
 * hold it.
 */
#include "platform/sim/SimulatedWorld.h"

#include "platform/sim/SimulatedScheduler.h"

#include <QScopeGuard>

#include <algorithm>

using Lock = std::lock_guard<std::recursive_mutex>;

namespace {

// Pid 7, window 12 and attribute A give "7/12/A", so an override applies to one attribute of one
// element.
QString overrideKey(const OmbryAXElement& element, const QString& attribute) {
    return QStringLiteral("%1/%2/%3").arg(element.pid).arg(element.window).arg(attribute);
}

} // namespace

// Our own process gets an application entry, so it can be looked up and activated like the others
// and overlay rows find an owner name. The one screen is 1080 high; its second rectangle ends at
// 1050, 30 below the top.
SimulatedWorld::SimulatedWorld(SimulatedScheduler& scheduler) : scheduler_(scheduler) {
    SimulatedApplication own;
    own.info.pid = ownPID;
    own.info.bundleIdentifier = QStringLiteral("com.ulvenor.ombry");
    own.info.localizedName = QStringLiteral("ULVENOR OMBRY");
    own.info.activationPolicy = OmbryActivationPolicy::accessory;
    apps_.append(own);
    screens_.append({QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1050)});
}

// --- Notifications ---

void SimulatedWorld::announce(WorkspacePort::Event event) {
    // Delivered on the next pump, after the change is complete, to the
    // observers that were registered when it happened and still are.
    QList<WorkspacePort::ObserverToken> tokens;
    {
        Lock lock(mutex_);
        for (const auto& [token, observer] : observers_) {
            if (observer.event == event) {
                tokens.append(token);
            }
        }
    }
    if (tokens.isEmpty()) {
        return;
    }
    // Tokens are captured instead of callbacks, so an observer removed before delivery is skipped.
    // The task refers to this world, which must still exist when the scheduler runs it.
    scheduler_.post([this, tokens] {
        for (const auto token : tokens) {
            std::function<void()> callback;
            {
                Lock lock(mutex_);
                const auto it = observers_.find(token);
                if (it == observers_.end()) {
                    continue;
                }
                // Copied so that the callback can remove its own observer without destroying the
                // function being run.
                callback = it->second.callback;
            }
            callback();
        }
    });
}

void SimulatedWorld::noteChange() {
    {
        Lock lock(mutex_);
        // Counted even when no handler is set or a delivery is already waiting. Three changes
        // before a pump raise the count by 3 but cause one handler call.
        ++changes_;
        if (!changeHandler_ || changePosted_) {
            return;
        }
        changePosted_ = true;
    }
    scheduler_.post([this] {
        std::function<void()> handler;
        {
            Lock lock(mutex_);
            // Cleared before the handler runs, so a change made by the handler posts a new
            // delivery.
            changePosted_ = false;
            // Read at delivery: a handler replaced in the meantime gets the call, and a cleared
            // one gets none.
            handler = changeHandler_;
        }
        if (handler) {
            handler();
        }
    });
}

void SimulatedWorld::setChangeHandler(std::function<void()> handler) {
    Lock lock(mutex_);
    changeHandler_ = std::move(handler);
}

int SimulatedWorld::changeCount() const {
    Lock lock(mutex_);
    return changes_;
}

WorkspacePort::ObserverToken SimulatedWorld::addObserver(WorkspacePort::Event event,
                                                         std::function<void()> callback) {
    Lock lock(mutex_);
    const auto token = nextToken_++;
    observers_[token] = Observer{event, std::move(callback)};
    return token;
}

void SimulatedWorld::removeObserver(WorkspacePort::ObserverToken token) {
    Lock lock(mutex_);
    observers_.erase(token);
}

// --- Applications ---

qint32 SimulatedWorld::launchApplication(std::optional<QString> bundleIdentifier,
                                         std::optional<QString> localizedName,
                                         OmbryActivationPolicy policy, bool activate) {
    // Noting the change first is fine because the handler is only posted; pumped from this same
    // thread, it sees the finished launch. The mutators that note first also count calls that turn
    // out to change nothing.
    noteChange();
    qint32 pid;
    {
        Lock lock(mutex_);
        pid = nextPID_++;
        SimulatedApplication app;
        app.info.pid = pid;
        app.info.bundleIdentifier = std::move(bundleIdentifier);
        app.info.localizedName = std::move(localizedName);
        app.info.activationPolicy = policy;
        apps_.append(app);
    }
    // Announced before activating, so observers hear of the launch first.
    announce(WorkspacePort::Event::didLaunchApplication);
    if (activate) {
        activateApplication(pid);
    }
    return pid;
}

void SimulatedWorld::terminateApplication(qint32 pid) {
    noteChange();
    bool frontChanged = false;
    {
        Lock lock(mutex_);
        const auto before = apps_.size();
        apps_.removeIf([pid](const SimulatedApplication& app) { return app.info.pid == pid; });
        // An unknown pid produces no events.
        if (apps_.size() == before) {
            return;
        }
        for (auto it = windows_.begin(); it != windows_.end();) {
            // Overlays are spared even when our own pid ends: their window objects unregister
            // them.
            if (it->pid == pid && !it->overlay) {
                stack_.removeAll(it.key());
                it = windows_.erase(it);
            } else {
                ++it;
            }
        }
        if (frontPID_ == pid) {
            // The front passes to the owner of the first ordinary window on screen, skipping
            // overlays, minimized windows and other layers. If none is left, there is no front
            // application and no activation is announced.
            frontPID_.reset();
            for (const qint64 number : displayOrderLocked()) {
                const SimulatedWindow& w = windows_[number];
                if (!w.overlay && w.onScreen() && w.layer == 0) {
                    frontPID_ = w.pid;
                    break;
                }
            }
            frontChanged = frontPID_.has_value();
        }
    }
    announce(WorkspacePort::Event::didTerminateApplication);
    if (frontChanged) {
        announce(WorkspacePort::Event::didActivateApplication);
    }
}

// Only sets the flag: the entry and its windows stay and no event is announced, unlike
// terminateApplication().
void SimulatedWorld::markTerminated(qint32 pid) {
    noteChange();
    Lock lock(mutex_);
    for (SimulatedApplication& app : apps_) {
        if (app.info.pid == pid) {
            app.info.isTerminated = true;
        }
    }
}

// Splits the stack in two, keeping the order within each part: with A1, B1, A2, B2, activating B
// gives B1, B2, A1, A2. Overlays do not move with our own application.
void SimulatedWorld::bringToFront(qint32 pid) {
    QList<qint64> own;
    QList<qint64> others;
    for (const qint64 number : std::as_const(stack_)) {
        const SimulatedWindow& w = windows_[number];
        (w.pid == pid && !w.overlay ? own : others).append(number);
    }
    stack_ = own + others;
}

void SimulatedWorld::activateApplication(qint32 pid) {
    noteChange();
    {
        Lock lock(mutex_);
        const auto app = std::find_if(apps_.cbegin(), apps_.cend(),
                                      [pid](const auto& a) { return a.info.pid == pid; });
        if (app == apps_.cend()) {
            return;
        }
        bringToFront(pid);
        // The windows have come forward by now even if the application was already in front; only
        // a change of front application is announced.
        if (frontPID_ == pid) {
            return;
        }
        frontPID_ = pid;
    }
    announce(WorkspacePort::Event::didActivateApplication);
}

// Announces no event; observers of activation are not told that the front is now empty.
void SimulatedWorld::clearFrontmostApplication() {
    noteChange();
    Lock lock(mutex_);
    frontPID_.reset();
}

void SimulatedWorld::setApplicationHung(qint32 pid, bool hung) {
    noteChange();
    Lock lock(mutex_);
    for (SimulatedApplication& app : apps_) {
        if (app.info.pid == pid) {
            app.hung = hung;
        }
    }
}

void SimulatedWorld::setApplicationPolicy(qint32 pid, OmbryActivationPolicy policy) {
    noteChange();
    Lock lock(mutex_);
    for (SimulatedApplication& app : apps_) {
        if (app.info.pid == pid) {
            app.info.activationPolicy = policy;
        }
    }
}

void SimulatedWorld::setApplicationIdentifier(qint32 pid, std::optional<QString> bundleIdentifier) {
    noteChange();
    Lock lock(mutex_);
    for (SimulatedApplication& app : apps_) {
        if (app.info.pid == pid) {
            app.info.bundleIdentifier = bundleIdentifier;
        }
    }
}

std::optional<qint32> SimulatedWorld::frontmostPID() const {
    Lock lock(mutex_);
    return frontPID_;
}

std::optional<OmbryRunningApplication> SimulatedWorld::application(qint32 pid) const {
    Lock lock(mutex_);
    for (const SimulatedApplication& app : apps_) {
        if (app.info.pid == pid) {
            return app.info;
        }
    }
    return std::nullopt;
}

QList<OmbryRunningApplication> SimulatedWorld::applications() const {
    Lock lock(mutex_);
    QList<OmbryRunningApplication> result;
    for (const SimulatedApplication& app : apps_) {
        result.append(app.info);
    }
    return result;
}

// --- Windows ---

qint64 SimulatedWorld::openWindow(qint32 pid, const QRectF& frame, const QString& title) {
    return openWindow(pid, frame, title, WindowOptions{});
}

qint64 SimulatedWorld::openWindow(qint32 pid, const QRectF& frame, const QString& title,
                                  const WindowOptions& options) {
    noteChange();
    Lock lock(mutex_);
    SimulatedWindow w;
    // Overlays draw from the same counter, so the two kinds of window never share a number. The
    // pid is not checked; without a matching application, the list row simply has no owner name.
    w.number = nextWindowNumber_++;
    w.pid = pid;
    w.frame = frame;
    w.title = title;
    w.layer = options.layer;
    w.parentNumber = options.parentNumber;
    w.roundedFrame = options.roundedFrame;
    w.alpha = options.alpha;
    w.titleHidden = options.titleHidden;
    w.desktopElement = options.desktopElement;
    windows_.insert(w.number, w);
    stack_.prepend(w.number);
    return w.number;
}

void SimulatedWorld::closeWindow(qint64 number) {
    noteChange();
    Lock lock(mutex_);
    windows_.remove(number);
    stack_.removeAll(number);
}

void SimulatedWorld::setWindowFrame(qint64 number, const QRectF& frame) {
    noteChange();
    Lock lock(mutex_);
    // The check matters because the non-const operator[] would insert a default window for an
    // unknown number. The other window setters rely on it too.
    if (windows_.contains(number)) {
        windows_[number].frame = frame;
    }
}

void SimulatedWorld::setWindowTitle(qint64 number, const QString& title) {
    noteChange();
    Lock lock(mutex_);
    if (windows_.contains(number)) {
        windows_[number].title = title;
    }
}

void SimulatedWorld::setWindowMinimized(qint64 number, bool minimized) {
    noteChange();
    Lock lock(mutex_);
    if (windows_.contains(number)) {
        windows_[number].minimized = minimized;
    }
}

void SimulatedWorld::setWindowAlpha(qint64 number, std::optional<double> alpha) {
    noteChange();
    Lock lock(mutex_);
    if (windows_.contains(number)) {
        windows_[number].alpha = alpha;
    }
}

void SimulatedWorld::setWindowLayer(qint64 number, qint64 layer) {
    noteChange();
    Lock lock(mutex_);
    if (windows_.contains(number)) {
        windows_[number].layer = layer;
    }
}

// A number not in the stack is not added, so a window closed in the meantime does not come back.
// The caller holds the lock.
void SimulatedWorld::moveToTop(qint64 number) {
    if (stack_.removeAll(number) > 0) {
        stack_.prepend(number);
    }
}

void SimulatedWorld::raiseWindow(qint64 number) {
    noteChange();
    Lock lock(mutex_);
    moveToTop(number);
}

void SimulatedWorld::focusWindow(qint64 number) {
    noteChange();
    qint32 pid;
    {
        Lock lock(mutex_);
        if (!windows_.contains(number)) {
            return;
        }
        pid = windows_[number].pid;
        windows_[number].minimized = false;
    }
    // Activation brings all the application's windows forward in their old order, so the focused
    // one must be moved to the top afterwards. If it were moved first, the scene would match, but
    // an unknown pid shows the difference: activation then does nothing and this window still
    // rises.
    activateApplication(pid);
    Lock lock(mutex_);
    moveToTop(number);
}

std::optional<SimulatedWindow> SimulatedWorld::window(qint64 number) const {
    Lock lock(mutex_);
    const auto it = windows_.constFind(number);
    if (it == windows_.cend()) {
        return std::nullopt;
    }
    return *it;
}

// Higher layers come first, and the stable sort keeps stack order within a layer: 1 (layer 0), 2
// (layer 3), 3 (layer 0) becomes 2, 1, 3. Raising a window therefore never lifts it over a higher
// layer.
QList<qint64> SimulatedWorld::displayOrderLocked() const {
    QList<qint64> order = stack_;
    std::stable_sort(order.begin(), order.end(),
                     [this](qint64 a, qint64 b) { return windows_[a].layer > windows_[b].layer; });
    return order;
}

QList<qint64> SimulatedWorld::stackingOrder() const {
    Lock lock(mutex_);
    return displayOrderLocked();
}

// --- The window list ---

QList<OmbryWindowListRow> SimulatedWorld::windowList(WindowListPort::Options options) const {
    Lock lock(mutex_);
    ++windowListQueries_;
    if (options.testFlag(WindowListPort::Option::announcedChangesOnly)) {
        ++announcedOnlyQueries_;
    }
    QList<OmbryWindowListRow> rows;
    // A frozen list supplies both order and window values from the moment of freezing. Owner names
    // still come from the live applications, so rows of one terminated since then lose theirs.
    const QList<qint64> order = frozenList_ ? frozenList_->first : displayOrderLocked();
    const QHash<qint64, SimulatedWindow>& windows = frozenList_ ? frozenList_->second : windows_;
    for (const qint64 number : order) {
        const SimulatedWindow& w = windows[number];
        if (w.unlisted) {
            continue;
        }
        if (options.testFlag(WindowListPort::Option::onScreenOnly) && !w.onScreen()) {
            continue;
        }
        if (options.testFlag(WindowListPort::Option::excludeDesktopElements) && w.desktopElement) {
            continue;
        }
        OmbryWindowListRow row;
        row.number = w.number;
        row.ownerPID = w.pid;
        row.layer = w.layer;
        row.parentNumber = w.parentNumber;
        row.bounds = w.frame;
        row.alpha = w.alpha;
        // When hidden, the row's name keeps its default, while the accessibility title still gives
        // the real one.
        if (!w.titleHidden) {
            row.name = w.title;
        }
        for (const SimulatedApplication& app : apps_) {
            if (app.info.pid == w.pid) {
                row.ownerName = app.info.localizedName;
            }
        }
        row.onScreen = w.onScreen();
        rows.append(row);
    }
    return rows;
}

void SimulatedWorld::setWindowListFrozen(bool frozen) {
    noteChange();
    Lock lock(mutex_);
    if (!frozen) {
        // Freezing again keeps the first snapshot; only unfreezing drops it.
        frozenList_.reset();
    } else if (!frozenList_) {
        frozenList_.emplace(displayOrderLocked(), windows_);
    }
}

// Uses the live state, so neither freezing nor unlisting affects it. The result is front to back
// whatever the order asked: with 4, 2, 9 on screen, asking for 9, 4 gives 4, 9.
QList<qint64> SimulatedWorld::serverStackingOrder(const QList<qint64>& windows) const {
    Lock lock(mutex_);
    QList<qint64> order;
    for (const qint64 number : displayOrderLocked()) {
        if (windows.contains(number) && windows_[number].onScreen()) {
            order.append(number);
        }
    }
    return order;
}

void SimulatedWorld::setWindowListFails(bool fails) {
    noteChange();
    Lock lock(mutex_);
    // Only stored here: SimulatedWindowList turns it into a failed query, while windowList()
    // itself goes on answering.
    windowListFails_ = fails;
}

bool SimulatedWorld::windowListFails() const {
    Lock lock(mutex_);
    return windowListFails_;
}

int SimulatedWorld::windowListQueryCount() const {
    Lock lock(mutex_);
    return windowListQueries_;
}

int SimulatedWorld::announcedOnlyQueryCount() const {
    Lock lock(mutex_);
    return announcedOnlyQueries_;
}

// --- Screens ---

void SimulatedWorld::setScreens(const QList<OmbryScreen>& screens) {
    noteChange();
    {
        Lock lock(mutex_);
        screens_ = screens;
    }
    announce(WorkspacePort::Event::didChangeScreenParameters);
}

void SimulatedWorld::addScreen(const OmbryScreen& screen) {
    noteChange();
    {
        Lock lock(mutex_);
        screens_.append(screen);
    }
    announce(WorkspacePort::Event::didChangeScreenParameters);
}

void SimulatedWorld::removeScreen(int index) {
    noteChange();
    {
        Lock lock(mutex_);
        // A bad index returns before the announcement, though the change has been counted.
        if (index < 0 || index >= screens_.size()) {
            return;
        }
        screens_.removeAt(index);
    }
    announce(WorkspacePort::Event::didChangeScreenParameters);
}

QList<OmbryScreen> SimulatedWorld::screens() const {
    Lock lock(mutex_);
    return screens_;
}

double SimulatedWorld::primaryScreenTop() const {
    Lock lock(mutex_);
    // The first screen is the primary one. With y growing upwards, its top is y plus height: 0 +
    // 1080 for the initial screen.
    return screens_.isEmpty() ? 0 : screens_.first().frame.y() + screens_.first().frame.height();
}

// --- Workspace requests ---

void SimulatedWorld::setActivationRefused(bool refused) {
    Lock lock(mutex_);
    activationRefused_ = refused;
}

bool SimulatedWorld::requestActivation(qint32 pid) {
    noteChange();
    {
        Lock lock(mutex_);
        activationRequests_.append(pid);
        // A refusal leaves the stack and the front application alone, but the request stays in the
        // log.
        if (activationRefused_) {
            return true; // the request was made; the window manager declined it
        }
    }
    activateApplication(pid);
    return true;
}

void SimulatedWorld::setActivatesWindows(bool on) {
    Lock lock(mutex_);
    activatesWindows_ = on;
}

bool SimulatedWorld::requestWindowActivation(qint32 pid, qint64 window) {
    bool exact = false;
    {
        Lock lock(mutex_);
        // The application check keeps a window of another pid from being raised. When this is
        // false, the application is still activated below, as a whole.
        exact = activatesWindows_ && windows_.contains(window) && windows_[window].pid == pid;
        // The window goes in front of its application's others; the
        // application's activation below keeps that order.
        if (exact && !activationRefused_) {
            // With A1, B1, B2, asking for B2 gives B2, A1, B1; activating B then gathers its
            // windows to B2, B1, A1.
            stack_.removeAll(window);
            stack_.prepend(window);
        }
    }
    requestActivation(pid);
    // Stays true under a refusal, since it tells whether the window could be addressed, not
    // whether it came forward.
    return exact;
}

QList<qint32> SimulatedWorld::activationRequests() const {
    Lock lock(mutex_);
    return activationRequests_;
}

void SimulatedWorld::setOpenUrlResult(bool result) {
    Lock lock(mutex_);
    openUrlResult_ = result;
}

bool SimulatedWorld::openUrl(const QUrl& url) {
    Lock lock(mutex_);
    openedUrls_.append(url);
    return openUrlResult_;
}

QList<QUrl> SimulatedWorld::openedUrls() const {
    Lock lock(mutex_);
    return openedUrls_;
}

// --- Overlay windows ---

void SimulatedWorld::setOrderingAnswer(SimulatedOrderingAnswer answer) {
    Lock lock(mutex_);
    orderingAnswer_ = answer;
    // The general answer wipes the answers set per method, so those must be set after it.
    methodAnswers_.clear();
}

void SimulatedWorld::setOrderingAnswer(OmbryOrderingMethod method, SimulatedOrderingAnswer answer) {
    Lock lock(mutex_);
    methodAnswers_[method] = answer;
}

void SimulatedWorld::setOrderingMethods(QList<OmbryOrderingMethod> methods) {
    // Affects only what orderingMethods() reports; orderOverlayBelow() does not check a method
    // against this list.
    Lock lock(mutex_);
    orderingMethods_ = std::move(methods);
}

QList<OmbryOrderingMethod> SimulatedWorld::orderingMethods() const {
    Lock lock(mutex_);
    return orderingMethods_;
}

void SimulatedWorld::setIntruder(std::optional<qint64> number) {
    Lock lock(mutex_);
    intruder_ = number;
}

// The window enters the stack at the front but unmapped, so it holds a place without being on
// screen. The world keeps a plain pointer to the overlay and does not own it; unregisterOverlay()
// must drop it before the object is gone.
qint64 SimulatedWorld::registerOverlay(SimulatedOverlayWindow* overlay, const QRectF& frame,
                                       const QString& title, qint64 layer) {
    noteChange();
    Lock lock(mutex_);
    SimulatedWindow w;
    w.number = nextWindowNumber_++;
    w.pid = ownPID;
    w.frame = frame;
    w.title = title;
    w.layer = layer;
    w.mapped = false;
    w.overlay = true;
    windows_.insert(w.number, w);
    stack_.prepend(w.number);
    overlays_.append(overlay);
    return w.number;
}

void SimulatedWorld::unregisterOverlay(SimulatedOverlayWindow* overlay, qint64 number) {
    noteChange();
    Lock lock(mutex_);
    windows_.remove(number);
    stack_.removeAll(number);
    overlays_.removeAll(overlay);
}

// Removing the number first keeps the anchor's index right: placing 5 below 8 in 5, 8, 2 leaves 8,
// 2, finds index 0 and inserts at 1, giving 8, 5, 2. An anchor that is missing, or is the number
// itself, puts the window in front. The caller holds the lock.
void SimulatedWorld::placeBelow(qint64 number, qint64 anchor) {
    stack_.removeAll(number);
    const auto index = stack_.indexOf(anchor);
    if (index < 0) {
        stack_.prepend(number);
    } else {
        stack_.insert(index + 1, number);
    }
}

QList<qint64> SimulatedWorld::overlayStateLocked() const {
    // The stacking order with each shown overlay marked by a negative number
    // and each unlisted one offset: enough to tell whether a request changed
    // anything a window system would announce.
    QList<qint64> state;
    // Window 3 followed by a shown, unlisted overlay 7 yields 3, -7, 0. Moving, showing, hiding or
    // unlisting an overlay each alters the list.
    for (const qint64 number : stack_) {
        const SimulatedWindow& w = windows_[number];
        state.append(w.overlay && w.mapped ? -number : number);
        if (w.unlisted) {
            state.append(0);
        }
    }
    return state;
}

void SimulatedWorld::orderOverlayBelow(qint64 number, qint64 anchor, OmbryOrderingMethod method) {
    Lock lock(mutex_);
    const QList<qint64> before = overlayStateLocked();
    // Runs on every way out while the lock is still held, as it is declared after it. Repeating a
    // request that is already fulfilled changes no state and so notes nothing, which keeps a
    // handler that reorders on each change from calling itself forever.
    const auto noteIfChanged = qScopeGuard([this, &before] {
        if (overlayStateLocked() != before) {
            noteChange();
        }
    });
    // Tested before logging, so requests for closed overlays do not appear in the log.
    if (!windows_.contains(number)) {
        return;
    }
    orderingRequests_.append({number, anchor});
    orderingRequestMethods_.append(method);
    SimulatedWindow& w = windows_[number];
    const bool wasMapped = w.mapped;
    // Every answer shows the overlay and lists it again; the answers differ in where it lands and,
    // for unlisted, in hiding it once more.
    w.mapped = true;
    w.unlisted = false;
    const auto answer = methodAnswers_.find(method);
    switch (answer != methodAnswers_.end() ? answer->second : orderingAnswer_) {
    case SimulatedOrderingAnswer::honour:
        placeBelow(number, anchor);
        break;
    case SimulatedOrderingAnswer::ignore:
        // An overlay shown for the first time appears on top; one already shown stays where it
        // was.
        if (!wasMapped) {
            moveToTop(number);
        }
        break;
    case SimulatedOrderingAnswer::lowerToBottom:
        // The bottom of the stack only: a floating overlay is still displayed above layer 0
        // because of its layer.
        stack_.removeAll(number);
        stack_.append(number);
        break;
    case SimulatedOrderingAnswer::slipInBetween: {
        placeBelow(number, anchor);
        std::optional<qint64> intruder = intruder_;
        const qint32 anchorOwner = windows_.contains(anchor) ? windows_[anchor].pid : 0;
        // Without a set intruder, the frontmost ordinary window on screen that belongs to neither
        // the anchor's application nor ours is taken. If there is none, the overlay simply stays
        // below the anchor.
        if (!intruder) {
            for (const qint64 candidate : displayOrderLocked()) {
                const SimulatedWindow& c = windows_[candidate];
                if (!c.overlay && c.layer == 0 && c.onScreen() && c.pid != anchorOwner &&
                    c.pid != ownPID && candidate != anchor) {
                    intruder = candidate;
                    break;
                }
            }
        }
        if (intruder && windows_.contains(*intruder) && *intruder != anchor) {
            // Placing the intruder second puts it between the two: anchor T, overlay O, window X
            // becomes T, X, O.
            placeBelow(*intruder, anchor);
        }
        break;
    }
    case SimulatedOrderingAnswer::unlisted:
        placeBelow(number, anchor);
        w.unlisted = true;
        break;
    case SimulatedOrderingAnswer::honourLate:
        if (!wasMapped) {
            moveToTop(number);
        }
        // The 0.1 seconds are virtual, so the move happens during advance(), not runPending(). The
        // overlay may be closed or ordered out by then, or the anchor gone, so all of that is
        // checked again. The scope guard has long run, hence the separate note.
        scheduler_.postDelayed(0.1, [this, number, anchor] {
            Lock later(mutex_);
            if (windows_.contains(number) && windows_.contains(anchor) && windows_[number].mapped) {
                placeBelow(number, anchor);
                noteChange();
            }
        });
        break;
    }
}

void SimulatedWorld::orderOverlayFront(qint64 number) {
    Lock lock(mutex_);
    if (!windows_.contains(number)) {
        return;
    }
    const QList<qint64> before = overlayStateLocked();
    windows_[number].mapped = true;
    moveToTop(number);
    // An overlay already shown and at the top of the stack causes no note.
    if (overlayStateLocked() != before) {
        noteChange();
    }
}

void SimulatedWorld::orderOverlayOut(qint64 number) {
    Lock lock(mutex_);
    if (windows_.contains(number) && windows_[number].mapped) {
        // The stack position is kept, so an answer of ignore would show the window on top again
        // only because it counts as unmapped.
        windows_[number].mapped = false;
        noteChange();
    }
}

QList<SimulatedOverlayWindow*> SimulatedWorld::overlays() const {
    Lock lock(mutex_);
    return overlays_;
}

QList<std::pair<qint64, qint64>> SimulatedWorld::orderingRequests() const {
    Lock lock(mutex_);
    return orderingRequests_;
}

QList<OmbryOrderingMethod> SimulatedWorld::orderingRequestMethods() const {
    Lock lock(mutex_);
    return orderingRequestMethods_;
}

// --- Accessibility ---

void SimulatedWorld::setTrusted(bool trusted) {
    noteChange();
    Lock lock(mutex_);
    trusted_ = trusted;
}

bool SimulatedWorld::isTrusted() const {
    Lock lock(mutex_);
    return trusted_;
}

void SimulatedWorld::setPromptGrants(bool grants) {
    Lock lock(mutex_);
    promptGrants_ = grants;
}

bool SimulatedWorld::promptForTrust() {
    noteChange();
    Lock lock(mutex_);
    if (!trusted_) {
        ++prompts_;
        // The user's answer arrives later; the call reports the trust of the
        // moment it was made.
        const bool grant = promptGrants_;
        if (grant) {
            // With grants on, the first call counts a prompt and returns false; the next finds
            // trust in place and returns true without a prompt.
            trusted_ = true;
        }
        return false;
    }
    return true;
}

int SimulatedWorld::promptCount() const {
    Lock lock(mutex_);
    return prompts_;
}

void SimulatedWorld::setAXOverride(const OmbryAXElement& element, const QString& attribute,
                                   const OmbryAXResult& result) {
    noteChange();
    Lock lock(mutex_);
    axOverrides_.insert(overrideKey(element, attribute), result);
}

void SimulatedWorld::clearAXOverrides() {
    noteChange();
    Lock lock(mutex_);
    axOverrides_.clear();
}

void SimulatedWorld::setFocusedWindowOverride(qint32 pid, std::optional<qint64> number) {
    noteChange();
    Lock lock(mutex_);
    if (number) {
        focusedOverride_.insert(pid, *number);
    } else {
        focusedOverride_.remove(pid);
    }
}

// An override is returned unchecked, even for a window that is closed or belongs to another pid.
// Otherwise it is the application's frontmost window on screen, whether or not the application
// itself is in front.
std::optional<qint64> SimulatedWorld::focusedWindowLocked(qint32 pid) const {
    if (focusedOverride_.contains(pid)) {
        return focusedOverride_.value(pid);
    }
    for (const qint64 number : displayOrderLocked()) {
        const SimulatedWindow& w = windows_[number];
        if (w.pid == pid && !w.overlay && w.onScreen()) {
            return number;
        }
    }
    return std::nullopt;
}

// Flips from y up, measured at the bottom edge, to y down from the primary screen's top, measured
// at the top edge: on a screen 1080 high, y 100 and height 200 give 1080 - 100 - 200 = 780. A
// window above the primary screen gets a negative y.
QPointF SimulatedWorld::axPosition(const QRectF& frame) const {
    const double top =
        screens_.isEmpty() ? 0 : screens_.first().frame.y() + screens_.first().frame.height();
    return {frame.x(), top - frame.y() - frame.height()};
}

void SimulatedWorld::setAccessibilityMayWait(bool mayWait) {
    Lock lock(mutex_);
    axMayWait_ = mayWait;
}

bool SimulatedWorld::accessibilityMayWait() const {
    Lock lock(mutex_);
    return axMayWait_;
}

void SimulatedWorld::holdAccessibility(bool held) {
    {
        Lock lock(mutex_);
        axHeld_ = held;
    }
    // Wakes the blocked calls, which check the flag again. A call blocked on its own thread cannot
    // release itself, so the release has to come from another thread.
    released_.notify_all();
}

// The wait gives up one level of the recursive lock, so the caller must not hold it yet; otherwise
// holdAccessibility() could not get in to release it. That is why callers wait first and lock
// afterwards.
void SimulatedWorld::waitWhileHeld() {
    std::unique_lock<std::recursive_mutex> lock(mutex_);
    released_.wait(lock, [this] { return !axHeld_; });
}

OmbryAXResult SimulatedWorld::copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                            double timeout) {
    waitWhileHeld();
    Lock lock(mutex_);
    // Logged before the checks, so failed calls show up too, though a held call appears only after
    // its release. The timeout is recorded but not waited for: a hung application fails at once.
    axCalls_.append({element, attribute, timeout, false});
    if (!trusted_) {
        return {OmbryAXError::apiDisabled, {}};
    }
    const auto app = std::find_if(apps_.cbegin(), apps_.cend(),
                                  [&](const auto& a) { return a.info.pid == element.pid; });
    if (app == apps_.cend()) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (app->hung) {
        return {OmbryAXError::cannotComplete, {}};
    }
    const QString key = overrideKey(element, attribute);
    // Comes after the trust, existence and hung checks, which an override cannot bypass, but
    // before the window lookup, so it can answer for a window that does not exist.
    if (axOverrides_.contains(key)) {
        return axOverrides_.value(key);
    }
    if (element.isApplication()) {
        if (attribute == OmbryAX::focusedWindow) {
            const auto focused = focusedWindowLocked(element.pid);
            if (!focused) {
                return {OmbryAXError::noValue, {}};
            }
            return {OmbryAXError::success, OmbryAXElement{element.pid, quint64(*focused)}};
        }
        if (attribute == OmbryAX::windows) {
            QList<OmbryAXElement> list;
            for (const qint64 number : displayOrderLocked()) {
                const SimulatedWindow& w = windows_[number];
                // Minimized windows are included, unlike in the search for the focused one;
                // overlays are left out.
                if (w.pid == element.pid && !w.overlay) {
                    list.append(OmbryAXElement{element.pid, quint64(number)});
                }
            }
            return {OmbryAXError::success, list};
        }
        return {OmbryAXError::attributeUnsupported, {}};
    }
    const auto it = windows_.constFind(qint64(element.window));
    // A window number paired with the wrong pid is as invalid as an unknown one.
    if (it == windows_.cend() || it->pid != element.pid) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (attribute == OmbryAX::minimized) {
        return {OmbryAXError::success, it->minimized};
    }
    if (attribute == OmbryAX::position) {
        return {OmbryAXError::success, axPosition(it->frame)};
    }
    if (attribute == OmbryAX::size) {
        return {OmbryAXError::success, it->frame.size()};
    }
    if (attribute == OmbryAX::title) {
        return {OmbryAXError::success, it->title};
    }
    if (attribute == OmbryAX::roundedFrame) {
        return {OmbryAXError::success, it->roundedFrame};
    }
    if (attribute == OmbryAX::subrole) {
        // A window counts as a dialog if it has a parent or sits outside layer 0.
        const bool dialog = it->layer != 0 || it->parentNumber.has_value();
        return {OmbryAXError::success, dialog ? OmbryAX::dialog : OmbryAX::standardWindow};
    }
    return {OmbryAXError::attributeUnsupported, {}};
}

OmbryAXError SimulatedWorld::performAction(const OmbryAXElement& element, const QString& action,
                                           double timeout) {
    noteChange();
    waitWhileHeld();
    Lock lock(mutex_);
    // The last field marks the entry as an action; copyAttribute() logs false there.
    axCalls_.append({element, action, timeout, true});
    if (!trusted_) {
        return OmbryAXError::apiDisabled;
    }
    const auto app = std::find_if(apps_.cbegin(), apps_.cend(),
                                  [&](const auto& a) { return a.info.pid == element.pid; });
    if (app == apps_.cend()) {
        return OmbryAXError::invalidUIElement;
    }
    if (app->hung) {
        return OmbryAXError::cannotComplete;
    }
    if (action != OmbryAX::raise || element.isApplication()) {
        return OmbryAXError::actionUnsupported;
    }
    const qint64 number = qint64(element.window);
    if (!windows_.contains(number) || windows_[number].pid != element.pid) {
        return OmbryAXError::invalidUIElement;
    }
    // Raising brings the window in front of its application's other windows.
    stack_.removeAll(number);
    qsizetype index = 0;
    // Finds the application's frontmost remaining window and takes its place: raising A2 in B1,
    // A1, A2 gives B1, A2, A1, so B1 stays in front.
    while (index < stack_.size() && windows_[stack_[index]].pid != element.pid) {
        ++index;
    }
    // No other window of this pid is left to stand before, so the window goes to the front of the
    // whole stack.
    if (index == stack_.size()) {
        index = 0;
    }
    stack_.insert(index, number);
    // Only successful raises get here; the front application and the minimized state are left as
    // they were.
    raised_.append(number);
    return OmbryAXError::success;
}

QList<SimulatedAXCall> SimulatedWorld::axCalls() const {
    Lock lock(mutex_);
    return axCalls_;
}

void SimulatedWorld::clearAXCalls() {
    Lock lock(mutex_);
    axCalls_.clear();
}

QList<qint64> SimulatedWorld::raisedWindows() const {
    Lock lock(mutex_);
    return raised_;
}
