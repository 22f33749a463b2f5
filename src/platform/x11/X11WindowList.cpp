#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"

#include "platform/SchedulerPort.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

struct X11WindowList::Announcer {
    SchedulerPort* scheduler = nullptr;
    OmbrySerialQueue* worker = nullptr;
    X11QueryConnection* connection = nullptr;
    std::mutex mutex;
    std::function<void()> handler;
    // True from the moment a task is posted until it starts, which limits the queue to one waiting
    // announcement.
    std::atomic<bool> posted{false};

    /// The worker's copy of the listed windows (under mutex): front to
    /// back, as its last catch-up found them.
    struct Copy {
        QList<X11WindowFacts> windows;
        std::optional<quint32> currentDesktop;
        std::chrono::steady_clock::time_point readAt;
    };
    std::optional<Copy> copy;
    /// A catch-up is asked for and has not started yet.
    std::atomic<bool> catchUpQueued{false};

    /// Posts one call of the handler to the scheduler's thread, unless one
    /// is on its way already.
    void announce(const std::weak_ptr<Announcer>& weak) {
        if (posted.exchange(true)) {
            return;
        }
        scheduler->post([weak] {
            const auto announcer = weak.lock();
            if (!announcer) {
                return;
            }
            announcer->posted = false;
            std::function<void()> handler;
            {
                const std::lock_guard<std::mutex> lock(announcer->mutex);
                handler = announcer->handler;
            }
            if (handler) {
                handler();
            }
        });
    }

    /// Asks the worker to catch up with the server and announce the result;
    /// requests made before it starts share it.
    void requestCatchUp(const std::weak_ptr<Announcer>& weak) {
        if (catchUpQueued.exchange(true)) {
            return;
        }
        worker->async([weak] {
            const auto announcer = weak.lock();
            if (!announcer) {
                return;
            }
            announcer->catchUpQueued = false;
            // Whoever waits for the connection (the main thread asking for
            // every change) goes first.
            for (int i = 0; i < 2000 && announcer->connection->waitingCallers() > 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            {
                // Events that only moved windows (a drag) leave nothing to
                // read: the snapshot they keep is taken as it is, without a
                // round trip per batch.
                auto x = announcer->connection->lease();
                X11WindowSnapshot& received = x.snapshot();
                const X11WindowSnapshot* snapshot = !x->hasError() && received.answersAsAnnounced()
                                                        ? &received
                                                        : x.caughtUpSnapshot();
                if (snapshot != nullptr) {
                    announcer->keep(*snapshot);
                }
            }
            announcer->announce(weak);
        });
    }

    void keep(const X11WindowSnapshot& snapshot) {
        Copy fresh;
        fresh.windows.reserve(snapshot.order().size());
        for (const xcb_window_t window : snapshot.order()) {
            if (const X11WindowFacts* facts = snapshot.facts(window)) {
                fresh.windows.append(*facts);
            }
        }
        fresh.currentDesktop = snapshot.currentDesktop();
        fresh.readAt = std::chrono::steady_clock::now();
        const std::lock_guard<std::mutex> lock(mutex);
        copy = std::move(fresh);
    }
};

X11WindowList::X11WindowList(X11QueryConnection& connection, const X11SharedState& state,
                             SchedulerPort* scheduler)
    : connection_(connection), state_(state), scheduler_(scheduler),
      announcer_(std::make_shared<Announcer>()) {
    atoms_ = &connection_.lease()->atoms();
    announcer_->scheduler = scheduler;
    announcer_->connection = &connection;
    if (scheduler_ == nullptr) {
        return;
    }
    worker_ = std::make_unique<OmbrySerialQueue>(QStringLiteral("com.ulvenor.ombry.window-list"));
    announcer_->worker = worker_.get();
    // Changes arrive on whichever thread holds the connection (the lease is
    // held meanwhile): the worker reads what they made stale, keeps the
    // copy, and only then announces them, so that whoever asks after the
    // announcement finds them in the copy.
    std::weak_ptr<Announcer> weak = announcer_;
    connection_.setChangeCallback([weak] {
        if (const auto announcer = weak.lock()) {
            announcer->requestCatchUp(weak);
        }
    });
}

X11WindowList::~X11WindowList() {
    if (scheduler_ != nullptr) {
        connection_.setChangeCallback({});
        worker_.reset();
    }
}

bool X11WindowList::setChangeHandler(std::function<void()> handler) {
    if (scheduler_ == nullptr) {
        return false;
    }
    {
        const std::lock_guard<std::mutex> lock(announcer_->mutex);
        announcer_->handler = std::move(handler);
    }
    // The copy starts from a catch-up of its own, and the events already
    // waiting are absorbed with it, so that none goes unannounced.
    announcer_->requestCatchUp(announcer_);
    return true;
}

void X11WindowList::absorbEvents(std::function<void(bool working)> done) {
    const auto absorb = [this] {
        const auto absorbOnRelease = connection_.lease();
        return !absorbOnRelease->hasError();
    };
    if (scheduler_ == nullptr) {
        const bool working = absorb();
        if (done) {
            done(working);
        }
        return;
    }
    worker_->async([this, absorb, done = std::move(done)] {
        const bool working = absorb();
        if (done) {
            scheduler_->post([done, working] { done(working); });
        }
    });
}

bool X11WindowList::waitForWorker(std::chrono::milliseconds timeout) const {
    return worker_ == nullptr || worker_->waitUntilIdle(timeout);
}

quint64 X11WindowList::fullQueryCount() const {
    auto x = connection_.lease();
    return x.snapshot().fullReadCount();
}

quint64 X11WindowList::windowReadCount() const {
    auto x = connection_.lease();
    return x.snapshot().windowReadCount();
}

quint64 X11WindowList::listReadCount() const {
    auto x = connection_.lease();
    return x.snapshot().listReadCount();
}

std::optional<QList<OmbryWindowListRow>> X11WindowList::copyWindowList(Options options) const {
    if (options.testFlag(Option::announcedChangesOnly) && worker_ != nullptr) {
        std::optional<Announcer::Copy> copy;
        {
            const std::lock_guard<std::mutex> lock(announcer_->mutex);
            copy = announcer_->copy;
        }
        if (copy) {
            // Old enough to be read again (a window manager that moves a
            // client without telling anyone): by the worker, for the calls
            // after this one.
            if (std::chrono::steady_clock::now() - copy->readAt >= kSnapshotMaxAge) {
                announcer_->requestCatchUp(announcer_);
            }
            QList<const X11WindowFacts*> windows;
            windows.reserve(copy->windows.size());
            for (const X11WindowFacts& f : std::as_const(copy->windows)) {
                windows.append(&f);
            }
            return rows(windows, copy->currentDesktop, *atoms_, options);
        }
    }
    auto x = connection_.lease();
    X11WindowSnapshot& received = x.snapshot();
    const X11WindowSnapshot* snapshot = options.testFlag(Option::announcedChangesOnly) &&
                                                !x->hasError() && received.answersAsAnnounced()
                                            ? &received
                                            : x.caughtUpSnapshot();
    if (snapshot == nullptr) {
        return std::nullopt;
    }
    if (worker_ != nullptr) {
        announcer_->keep(*snapshot);
    }
    QList<const X11WindowFacts*> windows;
    windows.reserve(snapshot->order().size());
    for (const xcb_window_t window : snapshot->order()) {
        windows.append(snapshot->facts(window));
    }
    return rows(windows, snapshot->currentDesktop(), x->atoms(), options);
}

std::optional<QList<OmbryWindowListRow>>
X11WindowList::copyWindowList(Options options, X11WindowQuery::Strategy strategy) const {
    auto x = connection_.lease();
    if (x->hasError()) {
        return std::nullopt;
    }
    X11WindowSnapshot::Lists lists = X11WindowSnapshot::readLists(*x);
    QList<X11WindowFacts> facts;
    if (lists.stacking) {
        // The stacking property lists windows bottom to top, while rows go front to back: 1, 2, 3
        // becomes 3, 2, 1. If the property could not be read, the result is an empty list rather
        // than nothing.
        std::reverse(lists.stacking->begin(), lists.stacking->end());
        facts =
            X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *lists.stacking, {}, strategy);
    }
    // Checked again because the connection may have broken during the fetch, which would make
    // windows look vanished and the list wrongly short.
    if (x->hasError()) {
        return std::nullopt;
    }
    QList<const X11WindowFacts*> windows;
    windows.reserve(facts.size());
    for (const X11WindowFacts& f : std::as_const(facts)) {
        windows.append(&f);
    }
    return rows(windows, lists.currentDesktop, x->atoms(), options);
}

qint64 X11WindowList::layerOf(const X11WindowFacts& f, const X11Atoms& atoms) {
    // Desktop and dock are looked for among all types, before the order of preference counts, so a
    // window typed both NORMAL and DOCK gets the dock layer.
    if (f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP])) {
        return kDesktopLayer;
    }
    if (f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DOCK])) {
        return kDockLayer;
    }
    // A dialog in front of its parent is part of what the user works in,
    // never "another window in front": the types the window manager keeps
    // above their application, and whatever names a parent window (a
    // dialog of an old toolkit sets no type). Unmanaged windows never
    // stand for an application either.
    bool panel = f.overrideRedirect || f.transientFor.has_value();
    // The first type this list knows decides, as the window manager reads
    // them (in the client's order of preference).
    for (const xcb_atom_t type : f.types) {
        if (type == XCB_ATOM_NONE) {
            continue;
        }
        // NORMAL ends the search but does not clear panel. The types NORMAL, DIALOG give an
        // ordinary window, an unknown type followed by DIALOG gives a panel, and a NORMAL window
        // that names a parent stays a panel.
        if (type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_NORMAL]) {
            break;
        }
        if (type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_DIALOG] ||
            type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_UTILITY] ||
            type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_SPLASH] ||
            type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_TOOLBAR] ||
            type == atoms[X11Atom::_NET_WM_WINDOW_TYPE_MENU]) {
            panel = true;
            break;
        }
    }
    // Tested before the states, so a dialog that is also kept above gets layer 8 and not 3.
    if (panel) {
        return kPanelLayer;
    }
    if (f.hasState(atoms[X11Atom::_NET_WM_STATE_ABOVE])) {
        return kAboveLayer;
    }
    if (f.hasState(atoms[X11Atom::_NET_WM_STATE_BELOW])) {
        return kBelowLayer;
    }
    return 0;
}

QList<OmbryWindowListRow> X11WindowList::rows(const QList<const X11WindowFacts*>& windows,
                                              std::optional<quint32> currentDesktop,
                                              const X11Atoms& atoms, Options options) const {
    // Taken once, so that all rows of one answer use the same conversion even if the main thread
    // changes it meanwhile.
    const X11Coordinates coordinates = state_.coordinates();
    const xcb_atom_t hidden = atoms[X11Atom::_NET_WM_STATE_HIDDEN];
    const xcb_atom_t sticky = atoms[X11Atom::_NET_WM_STATE_STICKY];

    QList<OmbryWindowListRow> result;
    result.reserve(windows.size());
    for (const X11WindowFacts* window : windows) {
        if (window == nullptr) {
            continue;
        }
        const X11WindowFacts& f = *window;
        // Windows that vanished or whose owner stayed unknown get no row.
        if (!f.exists || !f.pid) {
            continue;
        }
        const bool isDesktop = f.hasType(atoms[X11Atom::_NET_WM_WINDOW_TYPE_DESKTOP]);
        if (isDesktop && options.testFlag(Option::excludeDesktopElements)) {
            continue;
        }
        // An unknown desktop on either side counts as the current one. With the current desktop 0,
        // a window on 2 is elsewhere unless it is sticky, and one on 0xFFFFFFFF is not.
        const bool onOtherDesktop = f.desktop && currentDesktop && *f.desktop != 0xFFFFFFFFu &&
                                    *f.desktop != *currentDesktop && !f.hasState(sticky);
        const bool onScreen = f.viewable && !f.hasState(hidden) && !onOtherDesktop;
        if (!onScreen && options.testFlag(Option::onScreenOnly)) {
            continue;
        }
        OmbryWindowListRow row;
        row.number = static_cast<qint64>(f.window);
        row.ownerPID = f.pid;
        row.layer = layerOf(f, atoms);
        if (f.transientFor) {
            row.parentNumber = static_cast<qint64>(*f.transientFor);
        }
        // Without a readable geometry the row is still listed, with its bounds left unset.
        if (const std::optional<QRect> frame = f.frame()) {
            row.bounds = coordinates.toScreen(*frame);
        }
        row.alpha = f.opacity;
        row.name = f.title;
        if (!f.windowClass.className.isEmpty()) {
            row.ownerName = f.windowClass.className;
        }
        row.onScreen = onScreen;
        result.append(row);
    }
    return result;
}
