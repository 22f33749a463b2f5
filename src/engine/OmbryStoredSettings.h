#pragma once

// The controller's settings as loaded from the standard store at start, after
// the predecessor's settings were migrated. Every missing, wrong-typed or
// invalid value is replaced by its default.

#include "engine/OmbryPreset.h"
#include "values/BackdropMode.h"
#include "values/FrostTone.h"
#include "values/GlassDepth.h"
#include "values/OmbryColor.h"
#include "values/WindowTrackingMode.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

class SettingsStore;

/// Copies each key of the migration list that the standard store lacks from
/// predecessor (when there is one), value unchanged. Never writes predecessor;
/// never overwrites a key standard already holds, so running it again changes
/// nothing.
void migrateLegacyPreferences(SettingsStore& standard, const SettingsStore* predecessor);

struct OmbryStoredSettings {
    bool presetCustomized = false;
    bool isEnabled = true;
    OmbryPreset preset = OmbryPreset::calm;
    double dimOpacity = 0.24;
    BackdropMode backdropMode = BackdropMode::frost;
    QString tintHex = OmbryColor::defaultHex;
    double frostStrength = 0.76;
    FrostTone frostTone = FrostTone::automatic;
    GlassDepth glassDepth = GlassDepth::dense;
    WindowTrackingMode trackingMode = WindowTrackingMode::locked;
    bool compatibilityMode = false;
    bool wholeAppFocus = false;
    QSet<QString> ignoredApps;
    QSet<QString> companionApps;

    /// Migrates, then reads every setting from standard. Writes nothing to
    /// standard but the migrated keys.
    static OmbryStoredSettings load(SettingsStore& standard, const SettingsStore* predecessor);

    /// The values keyed by their store keys, as stored (raw values for the
    /// enumerations, sorted arrays for the sets).
    QJsonObject toJson() const;

    bool operator==(const OmbryStoredSettings&) const = default;
};
