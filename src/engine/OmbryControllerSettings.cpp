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
    std::sort(list.begin(), list.end());
    store_.setStringArray(key, list);
}

// --- Properties that are only published ---

void OmbryController::setBackdropStatus(OmbryBackdropStatus value) {
    publish(backdropStatus_, value);
}

void OmbryController::setApplyFeedback(const QString& value) {
    setApplyFeedback(value, QString());
}

void OmbryController::setApplyFeedback(const QString& key, const QString& argument) {
    QString composed = key;
    if (!argument.isNull()) {
        composed.replace(QLatin1String("%@"), argument);
    }
    applyFeedbackKey_ = key;
    applyFeedbackArgument_ = argument;
    publish(applyFeedback_, composed);
}

void OmbryController::setHotkeyAvailable(bool value) {
    publish(hotkeyAvailable_, value);
}

void OmbryController::setPinnedWindow(const std::optional<OmbryWindowChoice>& value) {
    publish(pinnedWindow_, value);
}

void OmbryController::setAvailableFocusWindows(const QList<OmbryWindowChoice>& value) {
    publish(availableFocusWindows_, value);
}

void OmbryController::setHasAccessibility(bool value) {
    publish(hasAccessibility_, value);
}

void OmbryController::setRunningApps(const QList<AppChoice>& value) {
    publish(runningApps_, value);
}

void OmbryController::setSessionRemaining(qint64 value) {
    publish(sessionRemaining_, value);
}

void OmbryController::setSessionIsRunning(bool value) {
    publish(sessionIsRunning_, value);
    if (value) {
        startMonitor();
    }
}

void OmbryController::setSessionDuration(qint64 value) {
    publish(sessionDuration_, value);
}

void OmbryController::setLaunchAtLogin(bool value) {
    publish(launchAtLogin_, value);
}

void OmbryController::setLoginError(const std::optional<QString>& value) {
    publish(loginError_, value);
}

// --- Saved settings ---

void OmbryController::setPresetCustomized(bool value) {
    publish(presetCustomized_, value);
    store_.setBool(Keys::presetCustomized, value);
}

void OmbryController::setIsEnabled(bool value) {
    publish(isEnabled_, value);
    store_.setBool(Keys::isEnabled, value);
    if (!value) {
        setPinnedWindow(std::nullopt);
        pinnedWindowUnavailable_ = false;
        missingWindowSamples_ = 0;
    }
    refresh();
}

void OmbryController::setPreset(OmbryPreset value) {
    publish(preset_, value);
    store_.setString(Keys::preset, rawValue(value));
    if (!isApplyingPreset_) {
        refresh();
    }
}

void OmbryController::strengthChanged() {
    if (isApplyingPreset_) {
        return;
    }
    if (!presetCustomized_) {
        setPresetCustomized(true);
    }
    refresh();
}

void OmbryController::setDimOpacity(double value) {
    publish(dimOpacity_, value);
    store_.setDouble(Keys::dimOpacity, value);
    strengthChanged();
}

void OmbryController::setBackdropMode(BackdropMode value) {
    publish(backdropMode_, value);
    store_.setString(Keys::backdropMode, rawValue(value));
    strengthChanged();
}

void OmbryController::setTintHex(const QString& value) {
    publish(tintHex_, value);
    store_.setString(Keys::tintHex, value);
    strengthChanged();
}

void OmbryController::setFrostStrength(double value) {
    publish(frostStrength_, value);
    store_.setDouble(Keys::frostStrength, value);
    strengthChanged();
}

void OmbryController::setFrostTone(FrostTone value) {
    publish(frostTone_, value);
    store_.setString(Keys::frostTone, rawValue(value));
    strengthChanged();
}

void OmbryController::setGlassDepth(GlassDepth value) {
    publish(glassDepth_, value);
    store_.setString(Keys::glassDepth, rawValue(value));
    strengthChanged();
}

void OmbryController::setTrackingMode(WindowTrackingMode value) {
    publish(trackingMode_, value);
    store_.setString(Keys::trackingMode, rawValue(value));
    refresh();
}

void OmbryController::setCompatibilityMode(bool value) {
    publish(compatibilityMode_, value);
    store_.setBool(Keys::compatibilityMode, value);
    renderer().hide();
    compatibilityRenderer().hide();
    ++sampleGeneration_;
    refresh();
}

void OmbryController::setWholeAppFocus(bool value) {
    publish(wholeAppFocus_, value);
    store_.setBool(Keys::wholeAppFocus, value);
    refresh();
}

void OmbryController::setIgnoredApps(const QSet<QString>& value) {
    publish(ignoredApps_, value);
    saveSet(Keys::ignoredApps, value);
    refresh();
}

void OmbryController::setCompanionApps(const QSet<QString>& value) {
    publish(companionApps_, value);
    saveSet(Keys::companionApps, value);
    refresh();
}

// --- Presets and applying ---

void OmbryController::applyPreset(OmbryPreset preset) {
    isApplyingPreset_ = true;
    setPreset(preset);
    switch (preset) {
    case OmbryPreset::calm:
        setBackdropMode(BackdropMode::frost);
        setFrostStrength(0.66);
        setGlassDepth(GlassDepth::frosted);
        setFrostTone(FrostTone::automatic);
        setDimOpacity(0.2);
        break;
    case OmbryPreset::deep:
        setBackdropMode(BackdropMode::hybrid);
        setFrostStrength(0.94);
        setGlassDepth(GlassDepth::dense);
        setDimOpacity(0.58);
        setTintHex(OmbryColor::defaultHex);
        break;
    case OmbryPreset::studio:
        setBackdropMode(BackdropMode::color);
        setDimOpacity(0.34);
        setTintHex(QStringLiteral("#285248"));
        break;
    }
    isApplyingPreset_ = false;
    setPresetCustomized(false);
    refresh();
}

void OmbryController::applySettings() {
    renderer().retryPlacement();
    compatibilityRenderer().reset();
    ++sampleGeneration_;
    if (pinnedWindow_) {
        setApplyFeedback(QStringLiteral("Settings saved — focus stays locked on %@."),
                         pinnedWindow_->appName);
        restoreLockedFocus(true);
    } else {
        setApplyFeedback(QStringLiteral("Settings saved. Select another app window to preview."));
    }
    refresh();
}
