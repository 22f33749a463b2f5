#pragma once

// The focus engine: the one object that decides what the backdrop does. It
// holds every user setting as a published property (saved on every change),
// watches the workspace for application and screen changes, ticks a fast
// monitor timer, keeps one window locked in front, and drives the stationary
// or the compatibility backdrop. It also runs the focus session, the
// application lists, launch at login and the accessibility permission.
//
// Main thread only. Every published property `foo` is read with foo() and
// assigned with setFoo(value), which runs the property's change rule. Every
// assignment emits objectWillChange() before the value is stored and
// objectDidChange() after, also when the value is unchanged; when the value
// did change, propertyChanged(key) follows, so a view can re-read only what
// it shows.

#include "engine/OmbryControllerProperty.h"
#include "engine/OmbryPreset.h"
#include "overlay/OmbryOverlayAppearance.h"
#include "platform/OmbryPlatform.h"
#include "platform/OmbryRunningApplication.h"
#include "platform/OmbryTime.h"
#include "platform/SchedulerPort.h"
#include "platform/WorkspacePort.h"
#include "values/AppChoice.h"
#include "values/BackdropConfiguration.h"
#include "values/BackdropMode.h"
#include "values/FrostTone.h"
#include "values/GlassDepth.h"
#include "values/OmbryBackdropStatus.h"
#include "values/OmbryGeometrySample.h"
#include "values/OmbrySettingsProblem.h"
#include "values/OmbrySetupProblem.h"
#include "values/OmbryWindowChoice.h"
#include "values/WindowTrackingMode.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class AccessibilityReader;
class CompatibilityOverlayCoordinator;
class FrontWindowLocator;
class GlobalHotkey;
class OmbryGeometrySampler;
class OmbryWindowRaiser;
class OverlayCoordinator;
class SettingsStore;

class OmbryController : public QObject {
    Q_OBJECT
public:
    /// Interval of the monitor timer, and its tolerance.
    static constexpr double monitorInterval = 1.0 / 30.0;
    static constexpr double monitorTolerance = 0.005;
    /// In stationary mode at most one timer-driven refresh per this long.
    static constexpr double stationaryThrottle = 0.14;
    /// The locked window is brought back at most once per this long unless
    /// forced.
    static constexpr double restorationInterval = 0.55;
    /// Consecutive refreshes without the locked window on screen after which
    /// it counts as unavailable.
    static constexpr int missingWindowLimit = 19;
    /// At most this many windows are offered for locking.
    static constexpr int focusWindowLimit = 30;
    /// Interval of the session clock, and its tolerance.
    static constexpr double sessionTickInterval = 0.5;
    static constexpr double sessionTickTolerance = 0.05;
    /// The largest session length in minutes whose seconds still fit a
    /// signed 64-bit integer; longer sessions are refused.
    static constexpr qint64 maxSessionMinutes = std::numeric_limits<qint64>::max() / 60;

    /// Loads the settings from store (after copying missing keys from
    /// predecessor, which may be null) and builds the renderers, the sampler,
    /// the raiser and the shortcut. Watches nothing and refreshes nothing
    /// before start(). The ports and the stores must outlive the controller.
    /// appearance feeds the backdrop styles (empty: the interface's shared
    /// appearance preferences).
    OmbryController(const OmbryPlatform& platform, SettingsStore& store,
                    const SettingsStore* predecessor, OmbryOverlayAppearanceSource appearance = {},
                    QObject* parent = nullptr);
    /// Stops the timers and the workspace registrations.
    ~OmbryController() override;

    /// The application's instance, installed by the application at launch
    /// with setShared(). Must not be called before.
    static OmbryController& shared();
    /// The installed instance, or null.
    static OmbryController* sharedIfInstalled();
    /// Installs the application's instance (not owned; null uninstalls).
    static void setShared(OmbryController* controller);

    /// Whether the text is one of the browser identifiers whose front window
    /// is chosen with the browser rule (a much larger window wins over a
    /// small panel in front of it).
    static bool isBrowserIdentifier(const std::optional<QString>& bundleIdentifier);
    /// This application's identifier.
    static QString mainBundleIdentifier();

    // --- Published properties ---

    bool presetCustomized() const { return presetCustomized_; }
    /// Saves; nothing else.
    void setPresetCustomized(bool value);

    OmbryBackdropStatus backdropStatus() const { return backdropStatus_; }
    void setBackdropStatus(OmbryBackdropStatus value);

    /// The line under the Apply buttons, in English with its name filled in.
    const QString& applyFeedback() const { return applyFeedback_; }
    /// The same line as the interface looks it up: an interface text whose
    /// "%@", if any, stands for applyFeedbackArgument() (a name, never
    /// translated). Translating the composed line could never match.
    const QString& applyFeedbackKey() const { return applyFeedbackKey_; }
    const QString& applyFeedbackArgument() const { return applyFeedbackArgument_; }
    /// A line without a name in it.
    void setApplyFeedback(const QString& value);
    /// A line made of key with its "%@" filled with argument.
    void setApplyFeedback(const QString& key, const QString& argument);

    /// Whether the global shortcut could be registered at start.
    bool hotkeyAvailable() const { return hotkeyAvailable_; }
    void setHotkeyAvailable(bool value);

    /// The locked window.
    const std::optional<OmbryWindowChoice>& pinnedWindow() const { return pinnedWindow_; }
    void setPinnedWindow(const std::optional<OmbryWindowChoice>& value);

    /// The windows offered for locking, front to back, at most 30.
    const QList<OmbryWindowChoice>& availableFocusWindows() const { return availableFocusWindows_; }
    void setAvailableFocusWindows(const QList<OmbryWindowChoice>& value);

    bool isEnabled() const { return isEnabled_; }
    /// Saves; switching off releases the lock; then refreshes.
    void setIsEnabled(bool value);

    OmbryPreset preset() const { return preset_; }
    /// Saves; refreshes unless a preset is being applied. Changes no strength.
    void setPreset(OmbryPreset value);

    /// Tint strength.
    double dimOpacity() const { return dimOpacity_; }
    void setDimOpacity(double value);
    BackdropMode backdropMode() const { return backdropMode_; }
    void setBackdropMode(BackdropMode value);
    /// Tint colour, stored exactly as assigned.
    const QString& tintHex() const { return tintHex_; }
    void setTintHex(const QString& value);
    double frostStrength() const { return frostStrength_; }
    void setFrostStrength(double value);
    FrostTone frostTone() const { return frostTone_; }
    void setFrostTone(FrostTone value);
    GlassDepth glassDepth() const { return glassDepth_; }
    void setGlassDepth(GlassDepth value);

    WindowTrackingMode trackingMode() const { return trackingMode_; }
    /// Saves and refreshes; nothing else reads it.
    void setTrackingMode(WindowTrackingMode value);

    bool compatibilityMode() const { return compatibilityMode_; }
    /// Saves, hides both backdrops, drops any geometry read in flight,
    /// refreshes.
    void setCompatibilityMode(bool value);

    bool wholeAppFocus() const { return wholeAppFocus_; }
    void setWholeAppFocus(bool value);

    /// Identifiers never locked automatically.
    const QSet<QString>& ignoredApps() const { return ignoredApps_; }
    void setIgnoredApps(const QSet<QString>& value);
    /// Identifiers kept clear together in compatibility mode.
    const QSet<QString>& companionApps() const { return companionApps_; }
    void setCompanionApps(const QSet<QString>& value);

    bool hasAccessibility() const { return hasAccessibility_; }
    void setHasAccessibility(bool value);

    /// Regular running applications other than this one, sorted by name.
    const QList<AppChoice>& runningApps() const { return runningApps_; }
    void setRunningApps(const QList<AppChoice>& value);

    /// Seconds left in the focus session.
    qint64 sessionRemaining() const { return sessionRemaining_; }
    void setSessionRemaining(qint64 value);
    bool sessionIsRunning() const { return sessionIsRunning_; }
    void setSessionIsRunning(bool value);
    /// Minutes of the last started session.
    qint64 sessionDuration() const { return sessionDuration_; }
    void setSessionDuration(qint64 value);

    bool launchAtLogin() const { return launchAtLogin_; }
    void setLaunchAtLogin(bool value);
    /// The system's description of the last failed login-item change.
    const std::optional<QString>& loginError() const { return loginError_; }
    void setLoginError(const std::optional<QString>& value);
    /// Why the settings file cannot be read or saved, as the store last
    /// said (followed from construction on); nothing when all is well.
    const std::optional<OmbrySettingsProblem>& settingsProblem() const { return settingsProblem_; }
    void setSettingsProblem(const std::optional<OmbrySettingsProblem>& value);
    /// What keeps the backend from seeing the windows (its desktop's helper
    /// missing or off), set by the host from the backend; nothing when all
    /// is well.
    const std::optional<OmbrySetupProblem>& setupProblem() const { return setupProblem_; }
    void setSetupProblem(const std::optional<OmbrySetupProblem>& value);

    // --- The lock and the backdrop ---

    /// Begins watching and rendering: prints the start lines, installs the
    /// status callback, reads trust and login item, lists the applications,
    /// registers the shortcut, subscribes to the workspace and starts the
    /// monitor timer, then refreshes. Any later call only refreshes.
    void start();
    bool hasStarted() const { return hasStarted_; }

    /// Re-evaluates everything and drives the renderers. Reads the window
    /// list once (once more only when the locked window is not on screen, to
    /// tell a closed window from a hidden one).
    void refresh();

    /// Brings the locked window's application to the front and raises the
    /// window; unless force, at most once per restorationInterval.
    void restoreLockedFocus(bool force);

    /// Switches the effect on and locks the backdrop on choice.
    void selectFocusWindow(const OmbryWindowChoice& choice);

    /// Refills availableFocusWindows from the window list.
    void reloadFocusWindows();

    /// Switches the effect on or off (the global shortcut).
    void toggleEnabled();

    /// The configuration built from the current settings.
    BackdropConfiguration backdropConfig() const;

    // --- Presets and applying (changes take effect at once) ---

    /// Applies a preset's row of settings with one refresh for all of them.
    void applyPreset(OmbryPreset preset);

    /// Re-places and re-styles the backdrop from scratch, brings the locked
    /// window back at once and sets the feedback line.
    void applySettings();

    // --- Focus session ---

    /// With minutes: starts a new countdown of that length (minutes below 1,
    /// or too many for their seconds to fit 64 bits, are refused: nothing
    /// changes). Without: resumes the stopped countdown. Switches the effect
    /// on.
    void startSession(std::optional<qint64> minutes = std::nullopt);
    /// Stops the countdown, keeping the remaining seconds.
    void pauseSession();
    /// Stops the countdown and sets it back to the full length.
    void resetSession();
    /// "MM:SS" of sessionRemaining (minutes not limited to two digits).
    QString sessionTimeLabel() const;

    // --- Application lists ---

    /// Rebuilds runningApps from the workspace.
    void updateRunningApps();
    /// Adds or removes bundleID in ignoredApps (saved and refreshed even when
    /// nothing changed).
    void setIgnored(const QString& bundleID, bool ignored);
    /// The same for companionApps.
    void setCompanion(const QString& bundleID, bool companion);
    /// Toggles the current application's membership in ignoredApps; nothing
    /// when there is no current application or it has no identifier.
    void ignoreCurrentApp();
    /// The current application's name; "Current app" when unknown.
    QString currentAppName() const;
    /// Whether the current application is in ignoredApps.
    bool currentAppIsIgnored() const;

    // --- Launch at login and the accessibility permission ---

    /// Registers or unregisters the login item; launchAtLogin then shows the
    /// system's real state and loginError the failure text (nothing after a
    /// success).
    void updateLaunchAtLogin(bool enabled);
    /// Asks for the accessibility permission (the system may prompt), then
    /// refreshes.
    void askForAccessibility();
    /// An X11 session has no per-application accessibility permission list
    /// to show, so this opens nothing and returns false. Returns true only
    /// when a settings page was handed to the desktop.
    bool openAccessibilitySettings();

    // --- Diagnostics ---

    /// Number of refresh() runs so far.
    quint64 refreshCount() const { return refreshCount_; }
    /// Whether the monitor timer is running. It stops once a tick finds no
    /// change announced by the window system, no pending work (a restore
    /// held back, a missing window being counted, a refused placement
    /// waiting to be asked again, a geometry read in flight) and no running
    /// session; the next change starts it again. Backends that cannot
    /// announce changes keep it running.
    bool monitorIsRunning() const { return monitorTimer_ != 0; }
    /// Whether a geometry read has been submitted and not yet delivered.
    bool geometryInFlight() const { return geometryInFlight_; }
    /// The generation a geometry read must match to be used.
    quint64 sampleGeneration() const { return sampleGeneration_; }
    /// Whether the locked window's application is gone or the window has
    /// been missing too long.
    bool pinnedWindowUnavailable() const { return pinnedWindowUnavailable_; }
    /// Consecutive refreshes without the locked window on screen.
    int missingWindowSamples() const { return missingWindowSamples_; }

    OverlayCoordinator& renderer() { return *renderer_; }
    CompatibilityOverlayCoordinator& compatibilityRenderer() { return *compatibilityRenderer_; }
    OmbryGeometrySampler& geometrySampler() { return *geometrySampler_; }
    OmbryWindowRaiser& windowRaiser() { return *windowRaiser_; }

signals:
    /// Emitted before each published value is stored.
    void objectWillChange();
    /// Emitted after each published value was stored.
    void objectDidChange();
    /// Emitted after objectDidChange() when the value of key differs from
    /// the one it replaced (for applyFeedback: the line, its key or its
    /// argument).
    void propertyChanged(OmbryControllerProperty key);

private:
    template <class T> void publish(OmbryControllerProperty key, T& field, T value);
    void strengthChanged();
    /// Where the locked window is, as one refresh sees it.
    enum class LockPresence { visible, missing, unavailable, gone };
    /// The window list as one refresh sees it: read on first use, then the
    /// same rows for every decision of that refresh.
    class ListedWindows;

    void timerTick();
    /// Starts the monitor timer unless it runs.
    void startMonitor();
    /// Something may have changed in the window system.
    void noteWindowSystemChange();
    /// Whether the hole follows at the pace of a backend that hears of every
    /// move as it happens (compatibility mode with a follow interval).
    bool followsEveryMove() const;
    /// Reads the change now and counts the next tick from here, unless a
    /// read is in flight (its delivery comes back here).
    void followNow();
    /// Whether a tick may have anything to do (see monitorIsRunning()).
    bool monitorHasWork() const;

    // The steps of refresh(), in order.
    void refreshSteps();
    void showPaused();
    void updateTrust();
    void lockFrontWindow(const std::optional<OmbryRunningApplication>& front, bool ownInFront,
                         ListedWindows& listed);
    LockPresence checkLockPresence(ListedWindows& listed);
    void releaseVanishedLock();
    void keepLock(const std::optional<OmbryRunningApplication>& front, bool ownInFront,
                  bool visible, ListedWindows& listed);
    void driveRenderer(bool visible, bool wasMissing);
    /// restoreLockedFocus for a refresh that saw whether the locked window
    /// is shown (then activating it needs no further look).
    void restoreLockedFocus(bool force, bool windowShown);

    void refreshCompatibility(qint32 pid);
    void deliverSample(quint64 generation, qint32 pid, const OmbryGeometrySample& sample);
    void sessionTick();
    qint64 remainingBeforeDeadline() const;
    bool isOwnApplication(const OmbryRunningApplication& application) const;
    void saveSet(const QString& key, const QSet<QString>& set);

    OmbryPlatform platform_;
    SettingsStore& store_;

    // Published.
    bool presetCustomized_ = false;
    OmbryBackdropStatus backdropStatus_ = OmbryBackdropStatus::paused;
    QString applyFeedback_;
    QString applyFeedbackKey_;
    QString applyFeedbackArgument_;
    bool hotkeyAvailable_ = false;
    std::optional<OmbryWindowChoice> pinnedWindow_;
    QList<OmbryWindowChoice> availableFocusWindows_;
    bool isEnabled_ = true;
    OmbryPreset preset_ = OmbryPreset::calm;
    double dimOpacity_ = 0.24;
    BackdropMode backdropMode_ = BackdropMode::frost;
    QString tintHex_;
    double frostStrength_ = 0.76;
    FrostTone frostTone_ = FrostTone::automatic;
    GlassDepth glassDepth_ = GlassDepth::dense;
    WindowTrackingMode trackingMode_ = WindowTrackingMode::locked;
    bool compatibilityMode_ = false;
    bool wholeAppFocus_ = false;
    QSet<QString> ignoredApps_;
    QSet<QString> companionApps_;
    bool hasAccessibility_ = false;
    QList<AppChoice> runningApps_;
    qint64 sessionRemaining_ = 1500;
    bool sessionIsRunning_ = false;
    qint64 sessionDuration_ = 25;
    bool launchAtLogin_ = false;
    std::optional<QString> loginError_;
    std::optional<OmbrySettingsProblem> settingsProblem_;
    std::optional<OmbrySetupProblem> setupProblem_;

    // Private state.
    std::unique_ptr<FrontWindowLocator> locator_;
    std::unique_ptr<AccessibilityReader> reader_;
    std::unique_ptr<OverlayCoordinator> renderer_;
    std::unique_ptr<CompatibilityOverlayCoordinator> compatibilityRenderer_;
    std::unique_ptr<OmbryGeometrySampler> geometrySampler_;
    std::unique_ptr<OmbryWindowRaiser> windowRaiser_;
    std::unique_ptr<GlobalHotkey> hotkey_;
    bool geometryInFlight_ = false;
    OmbryTime lastStationaryUpdate_ = kOmbryDistantPast;
    quint64 sampleGeneration_ = 0;
    bool isApplyingPreset_ = false;
    std::optional<OmbryTime> sessionDeadline_;
    OmbryTaskId monitorTimer_ = 0;
    /// Whether the window system announced a change the monitor has not yet
    /// refreshed for; always true when the backend cannot announce changes.
    bool changePending_ = true;
    bool changesAnnounced_ = false;
    /// Whether a restore was held back by restorationInterval.
    bool restorationDeferred_ = false;
    bool hasStarted_ = false;
    OmbryTaskId sessionTimer_ = 0;
    QList<WorkspacePort::ObserverToken> observers_;
    std::optional<OmbryRunningApplication> lastExternalApp_;
    int missingWindowSamples_ = 0;
    OmbryTime lastRestoration_ = kOmbryDistantPast;
    bool pinnedWindowUnavailable_ = false;
    quint64 refreshCount_ = 0;
};

/// Calls react after each change of one of keys on controller, on receiver's
/// thread and while receiver lives; for views that show a few properties.
QMetaObject::Connection ombryOnPropertyChange(OmbryController* controller, QObject* receiver,
                                              QList<OmbryControllerProperty> keys,
                                              std::function<void()> react);

template <class T> void OmbryController::publish(OmbryControllerProperty key, T& field, T value) {
    emit objectWillChange();
    const bool changed = !(field == value);
    field = std::move(value);
    emit objectDidChange();
    if (changed) {
        emit propertyChanged(key);
    }
}
