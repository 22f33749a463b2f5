// The controller's published properties with their change rules, presets and
// applying settings.
#include "engine/OmbryController.h"

#include "overlay/CompatibilityOverlayCoordinator.h"
#include "overlay/OverlayCoordinator.h"
#include "platform/SettingsStore.h"
#include "values/OmbryColor.h"
#include "values/OmbrySettingsKeys.h"

#include <QStringList>

#include <algorithm>

namespace Keys = OmbrySettingsKeys;

void OmbryController::saveSet(const QString& key, const QSet<QString>& set) {
    // A set has no order; sorting keeps the file stable between writes.
    QStringList list(set.cbegin(), set.cend());
    // QString compares by code unit, so the order does not depend on the user's locale.
    std::sort(list.begin(), list.end());
    store_.setStringArray(key, list);
}

// The receiver is the connection's context, so its destruction ends the connection; the returned
// handle can end it earlier. react runs once per matching signal: a preset that changes three of
// the keys calls it three times.
QMetaObject::Connection ombryOnPropertyChange(OmbryController* controller, QObject* receiver,
                                              QList<OmbryControllerProperty> keys,
                                              std::function<void()> react) {
    return QObject::connect(
        controller, &OmbryController::propertyChanged, receiver,
        [keys = std::move(keys), react = std::move(react)](OmbryControllerProperty key) {
            if (keys.contains(key)) {
                react();
            }
        });
}

// --- Properties that are only published ---

void OmbryController::setBackdropStatus(OmbryBackdropStatus value) {
    publish(OmbryControllerProperty::backdropStatus, backdropStatus_, value);
}

// Passes a null argument, which marks a line without a name: a "%@" in value then stays as it is,
// while an empty but non-null argument would replace it with nothing.
void OmbryController::setApplyFeedback(const QString& value) {
    setApplyFeedback(value, QString());
}

void OmbryController::setApplyFeedback(const QString& key, const QString& argument) {
    QString composed = key;
    if (!argument.isNull()) {
        composed.replace(QLatin1String("%@"), argument);
    }
    // The line can stay the same while its key or argument changes.
    const bool partsChanged = applyFeedbackKey_ != key || applyFeedbackArgument_ != argument;
    // Key and argument are stored before publish(), so that a handler of objectDidChange() or
    // propertyChanged() finds them matching the new line.
    applyFeedbackKey_ = key;
    applyFeedbackArgument_ = argument;
    // Has to be compared before publish() overwrites the old line.
    const bool lineChanged = applyFeedback_ != composed;
    publish(OmbryControllerProperty::applyFeedback, applyFeedback_, composed);
    // Covers a change publish() cannot see. Going from the key "Locked on Mail" without an
    // argument to "Locked on %@" with "Mail" composes the same line, yet the interface must look
    // up another key. When the line differs too, publish() has already sent the signal.
    if (partsChanged && !lineChanged) {
        emit propertyChanged(OmbryControllerProperty::applyFeedback);
    }
}

void OmbryController::setHotkeyAvailable(bool value) {
    publish(OmbryControllerProperty::hotkeyAvailable, hotkeyAvailable_, value);
}

// Only swaps the value. The missing-window count and the unavailable flag belong to the old lock,
// and a caller that drops it resets them itself, as setIsEnabled() does.
void OmbryController::setPinnedWindow(const std::optional<OmbryWindowChoice>& value) {
    publish(OmbryControllerProperty::pinnedWindow, pinnedWindow_, value);
}

void OmbryController::setAvailableFocusWindows(const QList<OmbryWindowChoice>& value) {
    publish(OmbryControllerProperty::availableFocusWindows, availableFocusWindows_, value);
}

void OmbryController::setHasAccessibility(bool value) {
    publish(OmbryControllerProperty::hasAccessibility, hasAccessibility_, value);
}

void OmbryController::setRunningApps(const QList<AppChoice>& value) {
    publish(OmbryControllerProperty::runningApps, runningApps_, value);
}

void OmbryController::setSessionRemaining(qint64 value) {
    publish(OmbryControllerProperty::sessionRemaining, sessionRemaining_, value);
}

void OmbryController::setSessionIsRunning(bool value) {
    publish(OmbryControllerProperty::sessionIsRunning, sessionIsRunning_, value);
    // An idle monitor stops itself, so a starting session has to wake it. Nothing is needed for
    // false: a later tick finds no running session and may stop the timer.
    if (value) {
        startMonitor();
    }
}

void OmbryController::setSessionDuration(qint64 value) {
    publish(OmbryControllerProperty::sessionDuration, sessionDuration_, value);
}

// Changes only what is shown; the login item itself is registered or removed in
// updateLaunchAtLogin().
void OmbryController::setLaunchAtLogin(bool value) {
    publish(OmbryControllerProperty::launchAtLogin, launchAtLogin_, value);
}

void OmbryController::setLoginError(const std::optional<QString>& value) {
    publish(OmbryControllerProperty::loginError, loginError_, value);
}

void OmbryController::setSettingsProblem(const std::optional<OmbrySettingsProblem>& value) {
    publish(OmbryControllerProperty::settingsProblem, settingsProblem_, value);
}

void OmbryController::setSetupProblem(const std::optional<OmbrySetupProblem>& value) {
    publish(OmbryControllerProperty::setupProblem, setupProblem_, value);
}

// --- Saved settings ---

void OmbryController::setPresetCustomized(bool value) {
    // As in the other saved setters, the signals go out before the store is written, so a handler
    // should read the property and not the store.
    publish(OmbryControllerProperty::presetCustomized, presetCustomized_, value);
    store_.setBool(Keys::presetCustomized, value);
}

void OmbryController::setIsEnabled(bool value) {
    publish(OmbryControllerProperty::isEnabled, isEnabled_, value);
    store_.setBool(Keys::isEnabled, value);
    // The lock goes together with its counters and before the refresh, so the refresh sees no lock
    // and the next lock starts counting from zero.
    if (!value) {
        setPinnedWindow(std::nullopt);
        pinnedWindowUnavailable_ = false;
        missingWindowSamples_ = 0;
    }
    refresh();
}

void OmbryController::setPreset(OmbryPreset value) {
    publish(OmbryControllerProperty::preset, preset_, value);
    store_.setString(Keys::preset, rawValue(value));
    if (!isApplyingPreset_) {
        refresh();
    }
}

// Common end of the six strength setters. A single assignment marks the preset as customized and
// refreshes, even if the value was the same. While applyPreset() runs, it does neither.
void OmbryController::strengthChanged() {
    if (isApplyingPreset_) {
        return;
    }
    // Spares a save and a round of signals for each further change once the mark is set.
    if (!presetCustomized_) {
        setPresetCustomized(true);
    }
    refresh();
}

void OmbryController::setDimOpacity(double value) {
    publish(OmbryControllerProperty::dimOpacity, dimOpacity_, value);
    store_.setDouble(Keys::dimOpacity, value);
    strengthChanged();
}

void OmbryController::setBackdropMode(BackdropMode value) {
    publish(OmbryControllerProperty::backdropMode, backdropMode_, value);
    store_.setString(Keys::backdropMode, rawValue(value));
    strengthChanged();
}

void OmbryController::setTintHex(const QString& value) {
    publish(OmbryControllerProperty::tintHex, tintHex_, value);
    store_.setString(Keys::tintHex, value);
    strengthChanged();
}

void OmbryController::setFrostStrength(double value) {
    publish(OmbryControllerProperty::frostStrength, frostStrength_, value);
    store_.setDouble(Keys::frostStrength, value);
    strengthChanged();
}

void OmbryController::setFrostTone(FrostTone value) {
    publish(OmbryControllerProperty::frostTone, frostTone_, value);
    store_.setString(Keys::frostTone, rawValue(value));
    strengthChanged();
}

void OmbryController::setGlassDepth(GlassDepth value) {
    publish(OmbryControllerProperty::glassDepth, glassDepth_, value);
    store_.setString(Keys::glassDepth, rawValue(value));
    strengthChanged();
}

void OmbryController::setTrackingMode(WindowTrackingMode value) {
    publish(OmbryControllerProperty::trackingMode, trackingMode_, value);
    store_.setString(Keys::trackingMode, rawValue(value));
    refresh();
}

void OmbryController::setCompatibilityMode(bool value) {
    publish(OmbryControllerProperty::compatibilityMode, compatibilityMode_, value);
    store_.setBool(Keys::compatibilityMode, value);
    // Both are hidden because the refresh below drives just one of them, and the one used until
    // now would otherwise stay on screen.
    renderer().hide();
    compatibilityRenderer().hide();
    // Makes a geometry read in flight stale: submitted under generation 4, it no longer matches 5
    // on delivery. This comes before refresh(), so that a read started there carries the new
    // number.
    ++sampleGeneration_;
    refresh();
}

void OmbryController::setWholeAppFocus(bool value) {
    publish(OmbryControllerProperty::wholeAppFocus, wholeAppFocus_, value);
    store_.setBool(Keys::wholeAppFocus, value);
    refresh();
}

void OmbryController::setIgnoredApps(const QSet<QString>& value) {
    publish(OmbryControllerProperty::ignoredApps, ignoredApps_, value);
    saveSet(Keys::ignoredApps, value);
    refresh();
}

void OmbryController::setCompanionApps(const QSet<QString>& value) {
    publish(OmbryControllerProperty::companionApps, companionApps_, value);
    saveSet(Keys::companionApps, value);
    refresh();
}

// --- Presets and applying ---

void OmbryController::applyPreset(OmbryPreset preset) {
    // Holds back the refresh and the customized mark in every setter below. Without it, calm would
    // refresh six times on the way instead of once at the end. The signals are not held back, so
    // handlers meet a mix of old and new settings in between.
    isApplyingPreset_ = true;
    setPreset(preset);
    switch (preset) {
    case OmbryPreset::calm:
        // Leaves tintHex as it was; a preset changes only the settings it names.
        setBackdropMode(BackdropMode::frost);
        setFrostStrength(0.66);
        setGlassDepth(GlassDepth::frosted);
        setFrostTone(FrostTone::automatic);
        setDimOpacity(0.2);
        break;
    case OmbryPreset::deep:
        // Leaves frostTone as it was, so the result can depend on what was set before.
        setBackdropMode(BackdropMode::hybrid);
        setFrostStrength(0.94);
        setGlassDepth(GlassDepth::dense);
        setDimOpacity(0.58);
        setTintHex(OmbryColor::defaultHex);
        break;
    case OmbryPreset::studio:
        // Leaves frost strength, tone and depth untouched, so they return unchanged when the mode
        // is switched back.
        setBackdropMode(BackdropMode::color);
        setDimOpacity(0.34);
        setTintHex(QStringLiteral("#285248"));
        break;
    }
    // Cleared before the final refresh, so that a setter called by a handler from here on counts
    // as a change by hand again.
    isApplyingPreset_ = false;
    // The setters above left the mark alone, so one from earlier changes by hand is still set and
    // is removed here.
    setPresetCustomized(false);
    refresh();
}

void OmbryController::applySettings() {
    renderer().retryPlacement();
    compatibilityRenderer().reset();
    // A read submitted before the reset must not be delivered into the freshly reset backdrop.
    ++sampleGeneration_;
    if (pinnedWindow_) {
        setApplyFeedback(QStringLiteral("Settings saved — focus stays locked on %@."),
                         pinnedWindow_->appName);
        // Forced, so the window returns even if the last restore was less than restorationInterval
        // (0.55 s) ago.
        restoreLockedFocus(true);
    } else {
        setApplyFeedback(QStringLiteral("Settings saved. Select another app window to preview."));
    }
    // Needed with and without a lock, since the steps above only reset the renderers' state; it
    // runs last, under the new generation.
    refresh();
}
