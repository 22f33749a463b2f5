/*
 * Gives each published property of the controller an enumerator, which the change signal carries
 * as its key, and ties that enumerator to a text through the EnumTable specialization. The enum
 * and the table hold the same 28 names in the same order and have to be edited together. A new
 * property needs an enumerator, a table row and a publish() call with that key in its setter.
 */
#pragma once

// The controller's published properties by name, as its keyed change signal
// reports them; the raw value is the property's name in the code.

#include "values/RawValueEnum.h"

enum class OmbryControllerProperty {
    presetCustomized,
    backdropStatus,
    applyFeedback,
    hotkeyAvailable,
    pinnedWindow,
    availableFocusWindows,
    isEnabled,
    preset,
    dimOpacity,
    backdropMode,
    tintHex,
    frostStrength,
    frostTone,
    glassDepth,
    trackingMode,
    compatibilityMode,
    wholeAppFocus,
    ignoredApps,
    companionApps,
    hasAccessibility,
    runningApps,
    sessionRemaining,
    sessionIsRunning,
    sessionDuration,
    launchAtLogin,
    loginError,
    settingsProblem,
    setupProblem,
};

template <> struct EnumTable<OmbryControllerProperty> {
    using P = OmbryControllerProperty;
    // The size is written out and must grow with the enum. One row too many does not compile, but
    // a row too few does: the last entry is then the first enumerator paired with an empty text.
    static constexpr std::array<std::pair<P, std::string_view>, 28> entries{{
        {P::presetCustomized, "presetCustomized"},
        {P::backdropStatus, "backdropStatus"},
        {P::applyFeedback, "applyFeedback"},
        {P::hotkeyAvailable, "hotkeyAvailable"},
        {P::pinnedWindow, "pinnedWindow"},
        {P::availableFocusWindows, "availableFocusWindows"},
        {P::isEnabled, "isEnabled"},
        {P::preset, "preset"},
        {P::dimOpacity, "dimOpacity"},
        {P::backdropMode, "backdropMode"},
        {P::tintHex, "tintHex"},
        {P::frostStrength, "frostStrength"},
        {P::frostTone, "frostTone"},
        {P::glassDepth, "glassDepth"},
        {P::trackingMode, "trackingMode"},
        {P::compatibilityMode, "compatibilityMode"},
        {P::wholeAppFocus, "wholeAppFocus"},
        {P::ignoredApps, "ignoredApps"},
        {P::companionApps, "companionApps"},
        {P::hasAccessibility, "hasAccessibility"},
        {P::runningApps, "runningApps"},
        {P::sessionRemaining, "sessionRemaining"},
        {P::sessionIsRunning, "sessionIsRunning"},
        {P::sessionDuration, "sessionDuration"},
        {P::launchAtLogin, "launchAtLogin"},
        {P::loginError, "loginError"},
        {P::settingsProblem, "settingsProblem"},
        {P::setupProblem, "setupProblem"},
    }};
};
