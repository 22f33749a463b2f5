// The controller's life cycle, event sources, refresh path, the lock and the
// compatibility path. Settings, presets, the session and the application
// lists are in the neighbouring OmbryController*.cpp files.
#include "engine/OmbryController.h"

#include "OmbryBuildInfo.h"
#include "engine/GlobalHotkey.h"
#include "engine/OmbryStoredSettings.h"
#include "overlay/CompatibilityOverlayCoordinator.h"
#include "overlay/OverlayCoordinator.h"
#include "platform/SettingsStore.h"
#include "tracking/AccessibilityReader.h"
#include "tracking/FrontWindowLocator.h"
#include "tracking/OmbryGeometrySampler.h"
#include "tracking/OmbryWindowRaiser.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <cstdio>

namespace {

OmbryController*& installedController() {
    static OmbryController* controller = nullptr;
    return controller;
}

void printLine(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

OmbryController::OmbryController(const OmbryPlatform& platform, SettingsStore& store,
                                 const SettingsStore* predecessor,
                                 OmbryOverlayAppearanceSource appearance, QObject* parent)
    : QObject(parent), platform_(platform), store_(store),
      applyFeedback_(QStringLiteral("Changes are saved automatically.")),
      applyFeedbackKey_(applyFeedback_) {
    const OmbryStoredSettings settings = OmbryStoredSettings::load(store_, predecessor);
    presetCustomized_ = settings.presetCustomized;
    isEnabled_ = settings.isEnabled;
    preset_ = settings.preset;
    dimOpacity_ = settings.dimOpacity;
    backdropMode_ = settings.backdropMode;
    tintHex_ = settings.tintHex;
    frostStrength_ = settings.frostStrength;
    frostTone_ = settings.frostTone;
    glassDepth_ = settings.glassDepth;
    trackingMode_ = settings.trackingMode;
    compatibilityMode_ = settings.compatibilityMode;
    wholeAppFocus_ = settings.wholeAppFocus;
    ignoredApps_ = settings.ignoredApps;
    companionApps_ = settings.companionApps;
    // The store tells when its file cannot be read or saved; the interface
    // shows it (stderr alone reaches nobody in a tray application).
    settingsProblem_ = store_.problem();
    store_.setProblemObserver([this] { setSettingsProblem(store_.problem()); });

    locator_ = std::make_unique<FrontWindowLocator>(platform_);
    reader_ = std::make_unique<AccessibilityReader>(platform_.accessibility);
    renderer_ = std::make_unique<OverlayCoordinator>(platform_, appearance);
    compatibilityRenderer_ =
        std::make_unique<CompatibilityOverlayCoordinator>(platform_, appearance);
    geometrySampler_ =
        std::make_unique<OmbryGeometrySampler>(platform_.accessibility, platform_.scheduler);
    windowRaiser_ = std::make_unique<OmbryWindowRaiser>(platform_.accessibility);

    QPointer<OmbryController> self(this);
    hotkey_ = std::make_unique<GlobalHotkey>(platform_.hotKey, platform_.scheduler, platform_.log,
                                             [self] {
                                                 if (self) {
                                                     self->toggleEnabled();
                                                 }
                                             });
}

OmbryController::~OmbryController() {
    store_.setProblemObserver({});
    if (installedController() == this) {
        installedController() = nullptr;
    }
    for (const WorkspacePort::ObserverToken token : std::as_const(observers_)) {
        platform_.workspace.removeObserver(token);
    }
    if (changesAnnounced_) {
        platform_.windowList.setChangeHandler({});
    }
    platform_.scheduler.cancel(monitorTimer_);
    platform_.scheduler.cancel(sessionTimer_);
    // Members go in reverse order: the shortcut is released, the raiser and
    // the sampler finish their queued work (whose results find this object
    // gone), then the backdrop windows are closed.
}

OmbryController& OmbryController::shared() {
    OmbryController* controller = installedController();
    if (controller == nullptr) {
        qFatal("OmbryController::shared() used before the application installed it");
    }
    return *controller;
}

OmbryController* OmbryController::sharedIfInstalled() {
    return installedController();
}

void OmbryController::setShared(OmbryController* controller) {
    installedController() = controller;
}

bool OmbryController::isBrowserIdentifier(const std::optional<QString>& bundleIdentifier) {
    // Only these browsers put ordinary panels in front of their main window
    // that must not take the lock away from it.
    return bundleIdentifier &&
           (*bundleIdentifier == QLatin1String("com.apple.Safari") ||
            *bundleIdentifier == QLatin1String("com.apple.SafariTechnologyPreview"));
}

QString OmbryController::mainBundleIdentifier() {
    return QString::fromLatin1(OmbryBuildInfo::bundleIdentifier);
}

bool OmbryController::isOwnApplication(const OmbryRunningApplication& application) const {
    // Our own process is always ourselves, whatever identifier the desktop
    // reports for it.
    if (application.pid == platform_.workspace.currentProcessIdentifier()) {
        return true;
    }
    return application.bundleIdentifier == std::optional<QString>(mainBundleIdentifier());
}

BackdropConfiguration OmbryController::backdropConfig() const {
    return BackdropConfiguration(backdropMode_, tintHex_, dimOpacity_, frostStrength_, frostTone_,
                                 glassDepth_);
}

// --- Start and the event sources ---

void OmbryController::start() {
    if (hasStarted_) {
        refresh();
        return;
    }
    hasStarted_ = true;
    printLine(QStringLiteral("[OMBRY] Starting v%1 – Expanded Tints")
                  .arg(QString::fromLatin1(OmbryBuildInfo::version)));

    QPointer<OmbryController> self(this);
    renderer_->setOnStatus([self](OmbryBackdropStatus status) {
        if (self) {
            self->setBackdropStatus(status);
            // A refused placement is asked again after a while.
            if (self->monitorHasWork()) {
                self->startMonitor();
            }
        }
    });
    renderer_->setOnBackdropClicked([self] {
        if (self) {
            self->restoreLockedFocus(false);
        }
    });

    setHasAccessibility(reader_->hasPermission());
    setLaunchAtLogin(platform_.loginItem.status() == OmbryLoginItemStatus::enabled);
    updateRunningApps();
    hotkey_->setOnAvailabilityChanged([self](bool available) {
        if (self) {
            self->setHotkeyAvailable(available);
        }
    });
    setHotkeyAvailable(hotkey_->registerHotKey());

    // Every event does its work in a task of its own on the main thread,
    // never inside the delivery, and not at all once this object is gone.
    SchedulerPort* scheduler = &platform_.scheduler;
    auto onMain = [self, scheduler](void (*work)(OmbryController&)) {
        return [self, scheduler, work] {
            scheduler->post([self, work] {
                if (self) {
                    work(*self);
                }
            });
        };
    };
    WorkspacePort& workspace = platform_.workspace;
    observers_.append(workspace.addObserver(WorkspacePort::Event::didActivateApplication,
                                            onMain([](OmbryController& c) { c.refresh(); })));
    // An application that comes to be listed may be the front one the last
    // refresh could not lock yet (a window manager that was replaced lists
    // the windows again after it activated one): looked at again then.
    observers_.append(workspace.addObserver(WorkspacePort::Event::didLaunchApplication,
                                            onMain([](OmbryController& c) {
                                                c.updateRunningApps();
                                                if (!c.pinnedWindow_) {
                                                    c.refresh();
                                                }
                                            })));
    observers_.append(
        workspace.addObserver(WorkspacePort::Event::didTerminateApplication,
                              onMain([](OmbryController& c) { c.updateRunningApps(); })));
    observers_.append(workspace.addObserver(WorkspacePort::Event::didChangeScreenParameters,
                                            onMain([](OmbryController& c) {
                                                c.renderer_->rebuildScreens();
                                                c.refresh();
                                            })));

    // The handler runs on the main thread already, outside the delivery.
    changesAnnounced_ = platform_.windowList.setChangeHandler([self] {
        if (self) {
            self->noteWindowSystemChange();
        }
    });
    changePending_ = true;
    startMonitor();

    printLine(QStringLiteral("[OMBRY] Menu-bar controls started; Accessibility granted: %1")
                  .arg(hasAccessibility_ ? QStringLiteral("true") : QStringLiteral("false")));
    refresh();
}

void OmbryController::startMonitor() {
    if (monitorTimer_ != 0 || !hasStarted_) {
        return;
    }
    // The tick runs on the main thread already (and may cancel its own
    // timer): a post would only cost one more turn of the event loop.
    QPointer<OmbryController> self(this);
    const double interval = compatibilityMode_
                                ? platform_.overlays.followInterval().value_or(monitorInterval)
                                : monitorInterval;
    monitorTimer_ = platform_.scheduler.scheduleRepeating(interval, monitorTolerance, [self] {
        if (self) {
            self->timerTick();
        }
    });
}

void OmbryController::noteWindowSystemChange() {
    changePending_ = true;
    if (followsEveryMove()) {
        // Waiting for the next tick would add up to a whole interval to
        // every move.
        followNow();
        return;
    }
    startMonitor();
}

bool OmbryController::followsEveryMove() const {
    return compatibilityMode_ && platform_.overlays.followInterval().has_value();
}

void OmbryController::followNow() {
    if (!hasStarted_ || geometryInFlight_) {
        startMonitor();
        return;
    }
    if (monitorTimer_ != 0) {
        platform_.scheduler.cancel(monitorTimer_);
        monitorTimer_ = 0;
    }
    startMonitor();
    timerTick();
}

bool OmbryController::monitorHasWork() const {
    if (!changesAnnounced_ || changePending_ || sessionIsRunning_) {
        return true;
    }
    if (!isEnabled_ || !pinnedWindow_) {
        return false;
    }
    // Work that falls due with time alone, without any event.
    if (pinnedWindowUnavailable_) {
        // Kept locked until it returns, which the window system announces.
        return false;
    }
    return restorationDeferred_ || missingWindowSamples_ > 0 ||
           renderer_->rejectedAnchorID() != 0 || (compatibilityMode_ && geometryInFlight_);
}

void OmbryController::timerTick() {
    if (!monitorHasWork()) {
        // Nothing can change until the window system says so: sleep until
        // then instead of waking thirty times a second.
        platform_.scheduler.cancel(monitorTimer_);
        monitorTimer_ = 0;
        return;
    }
    if (compatibilityMode_) {
        // A change seen while a read is in flight is read by the next tick.
        if (!geometryInFlight_ && changesAnnounced_) {
            changePending_ = false;
        }
        refresh();
        return;
    }
    const OmbryTime now = platform_.scheduler.now();
    if (now - lastStationaryUpdate_ >= stationaryThrottle) {
        lastStationaryUpdate_ = now;
        if (changesAnnounced_) {
            changePending_ = false;
        }
        refresh();
    }
}

// --- Refresh ---

/// The rows of one refresh. Only the lock's presence check reads the list
/// once more, with off-screen windows, and only when the window is not shown.
class OmbryController::ListedWindows {
public:
    ListedWindows(const FrontWindowLocator& locator, WindowListPort::Options options)
        : locator_(locator), options_(options) {}
    const QList<OmbryWindowListRow>& rows() {
        if (!rows_) {
            rows_ = locator_.queryRows(options_);
        }
        return *rows_;
    }

private:
    const FrontWindowLocator& locator_;
    WindowListPort::Options options_;
    std::optional<QList<OmbryWindowListRow>> rows_;
};

void OmbryController::refresh() {
    ++refreshCount_;
    refreshSteps();
    // A refresh may leave work that only time brings due (a missing window
    // being counted, say): the monitor must be awake for it.
    if (monitorHasWork()) {
        startMonitor();
    }
}

void OmbryController::refreshSteps() {
    if (!isEnabled_) {
        showPaused();
        return;
    }
    updateTrust();

    const std::optional<OmbryRunningApplication> front = platform_.workspace.frontmostApplication();
    const bool ownInFront = front && isOwnApplication(*front);
    // Where the window list announces its changes, what it announced so far
    // is enough for any refresh: a change still on its way is announced in
    // turn, and refreshed then. The main thread never waits for the window
    // server here (another client's flood of windows would hold it).
    ListedWindows listed(*locator_, changesAnnounced_ ? WindowListPort::Option::announcedChangesOnly
                                                      : WindowListPort::Options());

    lockFrontWindow(front, ownInFront, listed);
    if (!pinnedWindow_) {
        renderer_->hide();
        compatibilityRenderer_->hide();
        setBackdropStatus(OmbryBackdropStatus::noWindow);
        return;
    }

    const bool wasMissing = missingWindowSamples_ > 0 || pinnedWindowUnavailable_;
    const LockPresence presence = checkLockPresence(listed);
    if (presence == LockPresence::gone) {
        releaseVanishedLock();
        return;
    }
    if (presence == LockPresence::unavailable) {
        // Minimised or elsewhere: kept locked until it returns, with the
        // backdrop out of the way meanwhile.
        renderer_->hide();
        compatibilityRenderer_->hide();
        renderer_->updateStyle(backdropConfig());
        setBackdropStatus(OmbryBackdropStatus::noWindow);
        return;
    }
    const bool visible = presence == LockPresence::visible;

    keepLock(front, ownInFront, visible, listed);
    if (!compatibilityMode_ && visible &&
        renderer_->coversWindow(listed.rows(), pinnedWindow_->id)) {
        // Raised over the locked window by someone else: behind it again at
        // once, and the window back in front.
        renderer_->requestReorder();
        restoreLockedFocus(false, true);
    }
    if (compatibilityMode_) {
        refreshCompatibility(pinnedWindow_->pid);
        return;
    }
    driveRenderer(visible, wasMissing);
}

void OmbryController::showPaused() {
    renderer_->hide();
    compatibilityRenderer_->hide();
    ++sampleGeneration_;
    missingWindowSamples_ = 0;
    setBackdropStatus(OmbryBackdropStatus::paused);
}

void OmbryController::updateTrust() {
    const bool trusted = reader_->hasPermission();
    if (trusted != hasAccessibility_) {
        setHasAccessibility(trusted);
    }
}

void OmbryController::lockFrontWindow(const std::optional<OmbryRunningApplication>& front,
                                      bool ownInFront, ListedWindows& listed) {
    // Automatic lock on the front application's front window.
    if (pinnedWindow_ || !front || front->isTerminated || pinnedWindowUnavailable_ || ownInFront ||
        ignoredApps_.contains(front->bundleIdentifier.value_or(QString()))) {
        return;
    }
    const bool browser = isBrowserIdentifier(front->bundleIdentifier);
    const QList<OmbryWindowListRow>& rows = listed.rows();
    if (const auto number =
            FrontWindowLocator::foremostNormalWindow(rows, front->pid, std::nullopt, browser)) {
        if (const auto choice = locator_->choice(rows, front->pid, *number)) {
            setPinnedWindow(*choice);
            lastExternalApp_ = *front;
        }
    }
}

OmbryController::LockPresence OmbryController::checkLockPresence(ListedWindows& listed) {
    const qint64 windowID = pinnedWindow_->id;
    const std::optional<OmbryRunningApplication> owner =
        platform_.workspace.runningApplication(pinnedWindow_->pid);
    if (!owner || owner->isTerminated) {
        return LockPresence::gone;
    }
    if (FrontWindowLocator::visibleWindowNumbers(listed.rows()).contains(windowID)) {
        missingWindowSamples_ = 0;
        pinnedWindowUnavailable_ = false;
        return LockPresence::visible;
    }
    if (!locator_->windowExists(windowID)) {
        // Closed for good, not minimised or on another desktop.
        return LockPresence::gone;
    }
    ++missingWindowSamples_;
    if (missingWindowSamples_ >= missingWindowLimit) {
        pinnedWindowUnavailable_ = true;
        return LockPresence::unavailable;
    }
    return LockPresence::missing;
}

void OmbryController::releaseVanishedLock() {
    // The locked window or its application is gone for good: nothing is left
    // to keep in front, and a backdrop left standing would only hide the
    // user's other windows. Drop the lock and refresh once more without it,
    // which follows the front window as when nothing was locked (a
    // terminated front application is never locked, so this cannot repeat).
    setPinnedWindow(std::nullopt);
    pinnedWindowUnavailable_ = false;
    missingWindowSamples_ = 0;
    ++sampleGeneration_;
    // The backdrop stays up: the refresh moves it behind the window locked
    // next, or hides it when there is none, never showing the desktop bare
    // in between.
    compatibilityRenderer_->hide();
    refresh();
}

void OmbryController::keepLock(const std::optional<OmbryRunningApplication>& front, bool ownInFront,
                               bool visible, ListedWindows& listed) {
    const qint64 windowID = pinnedWindow_->id;
    const qint32 pid = pinnedWindow_->pid;
    restorationDeferred_ = false;
    if (ownInFront) {
        // Our own panel or settings window is in front: leave everything.
    } else if (!front || front->pid != pid) {
        // A dialog another process attached to the locked window (a
        // question asked about it) is used in front of it, not against it.
        if (!front || !visible ||
            !FrontWindowLocator::frontWindowServes(listed.rows(), front->pid, pid)) {
            restoreLockedFocus(false, visible);
        }
    } else if (visible) {
        const bool browser = isBrowserIdentifier(front->bundleIdentifier);
        const auto foremost =
            FrontWindowLocator::foremostNormalWindow(listed.rows(), pid, windowID, browser);
        if (foremost && *foremost != windowID) {
            restoreLockedFocus(false, true);
        }
    }
}

void OmbryController::driveRenderer(bool visible, bool wasMissing) {
    compatibilityRenderer_->hide();
    if (visible) {
        if (wasMissing) {
            // The window is back (restored from the dock, for example): the
            // backdrop still stands where it was left, so place it behind the
            // window again and let the renderer report afresh.
            renderer_->requestReorder();
        }
        renderer_->update(pinnedWindow_->id, backdropConfig());
    } else {
        renderer_->updateStyle(backdropConfig());
    }
}

void OmbryController::refreshCompatibility(qint32 pid) {
    renderer_->hide();
    const QList<OmbryScreen> screens = platform_.screens.screens();
    if (!reader_->hasPermission() || screens.isEmpty()) {
        compatibilityRenderer_->hide();
        setBackdropStatus(OmbryBackdropStatus::needsAccessibility);
        return;
    }
    const QRectF primary = screens.first().frame;
    const double top = primary.y() + primary.height();
    if (geometryInFlight_) {
        return;
    }
    geometryInFlight_ = true;
    const quint64 generation = sampleGeneration_;

    QList<qint32> companions;
    const auto front = platform_.workspace.frontmostApplication();
    if (front && front->bundleIdentifier && companionApps_.contains(*front->bundleIdentifier)) {
        for (const OmbryRunningApplication& app : platform_.workspace.runningApplications()) {
            if (app.pid != pid && app.bundleIdentifier &&
                companionApps_.contains(*app.bundleIdentifier)) {
                companions.append(app.pid);
            }
        }
    }

    if (!platform_.accessibility.mayWaitOnApplications()) {
        // Queries that wait on nobody but the window system run in the
        // tick's own turn: a hand-over to the worker and back would cost
        // two more wake-ups a tick.
        deliverSample(generation, pid,
                      geometrySampler_->sample(pid, top, wholeAppFocus_, companions));
        return;
    }
    QPointer<OmbryController> self(this);
    geometrySampler_->read(pid, top, wholeAppFocus_, companions,
                           [self, generation, pid](const OmbryGeometrySample& sample) {
                               if (self) {
                                   self->deliverSample(generation, pid, sample);
                               }
                           });
}

void OmbryController::deliverSample(quint64 generation, qint32 pid,
                                    const OmbryGeometrySample& sample) {
    geometryInFlight_ = false;
    // A move announced while this read was out is read at once, after it.
    struct FollowAfter {
        OmbryController* c;
        ~FollowAfter() {
            if (c->changePending_ && c->changesAnnounced_ && c->followsEveryMove()) {
                c->followNow();
            }
        }
    } followAfter{this};
    if (generation != sampleGeneration_ || !compatibilityMode_ || !isEnabled_ || !pinnedWindow_ ||
        pinnedWindow_->pid != pid) {
        return;
    }
    if (!sample.focused) {
        compatibilityRenderer_->hide();
        setBackdropStatus(OmbryBackdropStatus::noWindow);
        return;
    }
    compatibilityRenderer_->update(sample.clearRegions, backdropConfig(), sample.roundedRegions);
    // Never "compatibility" while another window stands over the backdrop.
    setBackdropStatus(compatibilityRenderer_->isCovered() ? OmbryBackdropStatus::orderingUnavailable
                                                          : OmbryBackdropStatus::compatibility);
}

// --- The lock ---

void OmbryController::restoreLockedFocus(bool force) {
    restoreLockedFocus(force, false);
}

void OmbryController::restoreLockedFocus(bool force, bool windowShown) {
    restorationDeferred_ = false;
    if (!isEnabled_ || !pinnedWindow_ || pinnedWindowUnavailable_) {
        return;
    }
    const auto owner = platform_.workspace.runningApplication(pinnedWindow_->pid);
    if (!owner || owner->isTerminated) {
        return;
    }
    const OmbryTime now = platform_.scheduler.now();
    if (!force && !(now - lastRestoration_ > restorationInterval)) {
        // A later tick brings it back, with or without another event.
        restorationDeferred_ = true;
        startMonitor();
        return;
    }
    lastRestoration_ = now;
    const OmbryWindowChoice locked = *pinnedWindow_;
    renderer_->requestReorder();
    // A backend that activates the very window needs no raise after it (on
    // X11 the raise would only ask for the same again, after reading every
    // window of the application).
    bool windowActivated = false;
    if (windowShown) {
        windowActivated = platform_.workspace.activateWindow(locked.pid, locked.id);
    } else {
        platform_.workspace.activate(locked.pid);
    }
    if (!windowActivated) {
        windowRaiser_->raise(locked);
    }
}

void OmbryController::selectFocusWindow(const OmbryWindowChoice& choice) {
    setIsEnabled(true);
    setPinnedWindow(choice);
    pinnedWindowUnavailable_ = false;
    lastExternalApp_ = platform_.workspace.runningApplication(choice.pid);
    missingWindowSamples_ = 0;
    ++sampleGeneration_;
    renderer_->retryPlacement();
    compatibilityRenderer_->reset();
    restoreLockedFocus(true);
    refresh();
}

void OmbryController::reloadFocusWindows() {
    setAvailableFocusWindows(locator_->focusChoices().mid(0, focusWindowLimit));
}

void OmbryController::toggleEnabled() {
    setIsEnabled(!isEnabled_);
}
