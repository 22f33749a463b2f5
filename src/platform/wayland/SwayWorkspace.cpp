/*
 * Presents the processes that own windows in the layout as running applications. An application is
 * known by its pid, and its name comes from the desktop entries through a cache. layoutChanged
 * compares two layouts, updates the launch order and posts events to the observers through the
 * scheduler. Activation works on the snapshot, then hands the command to a serial queue so the
 * caller doesn't wait for it.
 */
#include "platform/wayland/SwayWorkspace.h"

#include "OmbryBuildInfo.h"
#include "platform/SchedulerPort.h"
#include "platform/desktop/XdgDesktopEntries.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/WindowFocusCommands.h"

#include <QProcess>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <unistd.h>

SwayWorkspace::SwayWorkspace(const SwayLayoutCache& layout, WindowFocusCommands& commands,
                             SchedulerPort& scheduler)
    : layout_(layout), commands_(commands), scheduler_(scheduler),
      commandQueue_(QString::fromUtf8(OmbryBuildInfo::bundleIdentifier) +
                    QStringLiteral(".sway-command")),
      entries_(std::make_unique<XdgDesktopEntries>(XdgDesktopEntries::environmentDataFolders(),
                                                   XdgDesktopEntries::environmentLocale())) {
    // Takes in the windows already open, which no later comparison would report as new.
    if (const std::optional<SwayLayout> now = layout_.snapshot()) {
        remember(*now);
    }
}

SwayWorkspace::~SwayWorkspace() {
    *alive_ = false;
}

// Builds the description afresh on each call. The identifier is the first non-empty app id among
// the process's windows, so a window without one doesn't hide the others; if none has one,
// identifier and name stay unset.
OmbryRunningApplication SwayWorkspace::application(const SwayLayout& layout, qint32 pid) const {
    OmbryRunningApplication app;
    app.pid = pid;
    for (const SwayWindow& w : layout.windows) {
        if (w.pid == pid && !w.appId.isEmpty()) {
            app.bundleIdentifier = w.appId;
            break;
        }
    }
    if (app.bundleIdentifier) {
        // runningApplication() reads current(), which serves other threads too, so the name cache
        // and the lookup that fills it are guarded.
        std::lock_guard lock(namesMutex_);
        auto it = names_.find(*app.bundleIdentifier);
        if (it == names_.end()) {
            const auto entry = entries_->find(*app.bundleIdentifier, *app.bundleIdentifier);
            // A failed lookup is stored as well, so an application without a desktop entry is
            // searched for once and then shown under its identifier.
            it = names_.insert(*app.bundleIdentifier,
                               entry ? std::optional<QString>(entry->name) : std::nullopt);
        }
        app.localizedName = it.value().value_or(*app.bundleIdentifier);
    }
    app.activationPolicy = OmbryActivationPolicy::regular;
    // Signal 0 delivers nothing and just tests for the process. ESRCH alone means it is gone;
    // EPERM, for one, means it exists under another user. Callers pass pids above 0, since kill()
    // takes 0 and negative values for process groups.
    app.isTerminated = ::kill(pid, 0) != 0 && errno == ESRCH;
    return app;
}

std::optional<OmbryRunningApplication> SwayWorkspace::frontmostApplication() const {
    const std::optional<SwayLayout> layout = layout_.snapshot();
    if (!layout) {
        return std::nullopt;
    }
    const std::optional<SwayWindow> focused = layout->focusedWindow();
    if (!focused || focused->pid <= 0) {
        return std::nullopt;
    }
    return application(*layout, focused->pid);
}

QList<OmbryRunningApplication> SwayWorkspace::runningApplications() const {
    const std::optional<SwayLayout> layout = layout_.snapshot();
    QList<OmbryRunningApplication> result;
    if (!layout) {
        return result;
    }
    // Follows launchOrder_ rather than the window list, so the order doesn't shift with the focus.
    for (const qint32 pid : launchOrder_) {
        result.append(application(*layout, pid));
    }
    return result;
}

// A process without a window in the layout is not found, even if it is running.
std::optional<OmbryRunningApplication> SwayWorkspace::runningApplication(qint32 pid) const {
    const std::optional<SwayLayout> layout = layout_.current();
    if (!layout || pid <= 0) {
        return std::nullopt;
    }
    for (const SwayWindow& w : layout->windows) {
        if (w.pid == pid) {
            return application(*layout, pid);
        }
    }
    return std::nullopt;
}

qint32 SwayWorkspace::currentProcessIdentifier() const {
    return static_cast<qint32>(::getpid());
}

// True means that a window was found and the command queued, not that the focus has moved.
bool SwayWorkspace::activate(qint32 pid) {
    const std::optional<SwayLayout> layout = layout_.snapshot();
    if (!layout) {
        return false;
    }
    // The application's most recently focused window that is not in the
    // scratchpad (raising never brings back a minimised window).
    for (const SwayWindow& w : layout->windows) {
        if (w.pid == pid && !w.scratchpad) {
            enqueue([this, id = w.id]() { commands_.focusWindow(id, 1000); });
            return true;
        }
    }
    return false;
}

void SwayWorkspace::enqueue(std::function<void()> task) {
    commandQueue_.async(std::move(task));
}

bool SwayWorkspace::openUrl(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) {
        return false;
    }
    // Reports whether xdg-open could be started; what it then does with the address is not known
    // here.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

WorkspacePort::ObserverToken SwayWorkspace::addObserver(Event event,
                                                        std::function<void()> callback) {
    const ObserverToken token = nextToken_++;
    observers_.emplace(token, std::make_pair(event, std::move(callback)));
    return token;
}

void SwayWorkspace::removeObserver(ObserverToken token) {
    observers_.erase(token);
}

// Posted rather than called directly, so callbacks run after layoutChanged has updated
// launchOrder_. The flag is checked first because the object may be destroyed before the task
// runs.
void SwayWorkspace::notify(Event event) {
    scheduler_.post([this, event, alive = alive_]() {
        if (!*alive) {
            return;
        }
        // Copied: a callback may add or remove observers.
        const auto observers = observers_;
        for (const auto& [token, entry] : observers) {
            // The copy still holds observers that an earlier callback has removed, so the live map
            // is asked again before each call. One added during the round waits for the next
            // event.
            if (entry.first == event && observers_.count(token) != 0 && entry.second) {
                entry.second();
            }
        }
    });
}

// Appends unknown pids in the order they are first seen. Those that appear in the same layout
// follow its front-to-back order.
void SwayWorkspace::remember(const SwayLayout& layout) {
    for (const SwayWindow& w : layout.windows) {
        if (w.pid > 0 && !launchOrder_.contains(w.pid)) {
            launchOrder_.append(w.pid);
        }
    }
}

// Compares sets of pids, so a second window of a known process is no launch, and closing one of
// two is no termination. From {10, 20} to {20, 30}, 30 counts as launched and 10 as terminated. An
// event is sent once however many processes it covers.
void SwayWorkspace::layoutChanged(const SwayLayout& before, const SwayLayout& after) {
    auto pids = [](const SwayLayout& layout) {
        QSet<qint32> set;
        for (const SwayWindow& w : layout.windows) {
            if (w.pid > 0) {
                set.insert(w.pid);
            }
        }
        return set;
    };
    const QSet<qint32> old = pids(before);
    const QSet<qint32> now = pids(after);
    remember(after);
    // Forgetting a pid here means that a process whose windows return later joins the end of the
    // order.
    launchOrder_.removeIf([&now](qint32 pid) { return !now.contains(pid); });
    if (!(now - old).isEmpty()) {
        notify(Event::didLaunchApplication);
    }
    if (!(old - now).isEmpty()) {
        notify(Event::didTerminateApplication);
    }
    const std::optional<SwayWindow> was = before.focusedWindow();
    const std::optional<SwayWindow> is = after.focusedWindow();
    // Compares processes, not windows: moving between two windows of one application sends
    // nothing. 0 stands for no focused window, so gaining or losing the focus altogether counts as
    // a change.
    if ((was ? was->pid : 0) != (is ? is->pid : 0)) {
        notify(Event::didActivateApplication);
    }
    // Covers the work area too, so a bar that appears or a switch to a workspace with another
    // rectangle is reported as well.
    if (before.outputs != after.outputs) {
        notify(Event::didChangeScreenParameters);
    }
}
