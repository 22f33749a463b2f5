/*
 * Turns the stored preferences into one complete settings value. Loading first copies old keys
 * from the predecessor into the standard store, then reads from the standard store alone and
 * replaces unusable values with defaults. The small helpers hold the fallback rules for
 * enumerations, strengths and sets. The way back, to JSON, uses the same keys and raw texts, so
 * both directions have to change together.
 */
#include "engine/OmbryStoredSettings.h"

#include "platform/SettingsStore.h"
#include "values/OmbrySettingsKeys.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

void migrateLegacyPreferences(SettingsStore& standard, const SettingsStore* predecessor) {
    if (predecessor == nullptr) {
        return;
    }
    using namespace OmbrySettingsKeys;
    // "presetCustomized", "trackingMode" and "compatibilityMode" stay behind.
    const QString migrated[] = {isEnabled,     preset,        dimOpacity,    backdropMode,
                                tintHex,       frostStrength, frostTone,     glassDepth,
                                wholeAppFocus, ignoredApps,   companionApps, movementMode};
    for (const QString& key : migrated) {
        // Tests presence, not content: a stored false or an empty list also counts as set and wins
        // over the predecessor's value.
        if (standard.object(key).has_value()) {
            continue;
        }
        if (const std::optional<QJsonValue> value = predecessor->object(key)) {
            standard.setObject(key, *value);
        }
    }
}

namespace {

// A text that matches no raw value gives fallback, so an unknown name written by another build
// does not stop the load. The stored text itself is left as it is.
template <class E> E enumOrDefault(const SettingsStore& store, const QString& key, E fallback) {
    return fromRawValue<E>(store.stringForKey(key).value_or(QString())).value_or(fallback);
}

// A stored strength: missing or not a number gives missingDefault, a
// non-finite number gives nonFiniteDefault, anything else is limited to 0…1.
double strength(const SettingsStore& store, const QString& key, double missingDefault,
                double nonFiniteDefault) {
    const std::optional<double> number = store.storedNumber(key);
    if (!number) {
        return missingDefault;
    }
    // Has to come before the clamp: std::clamp would pass a NaN through and turn infinity into 1
    // instead of the default.
    if (!std::isfinite(*number)) {
        return nonFiniteDefault;
    }
    // For example, 1.7 becomes 1.0 and -0.2 becomes 0.0.
    return std::clamp(*number, 0.0, 1.0);
}

// A missing list gives an empty set, and repeated entries collapse into one.
QSet<QString> stringSet(const SettingsStore& store, const QString& key) {
    const QStringList list = store.stringArrayForKey(key).value_or(QStringList());
    return QSet<QString>(list.cbegin(), list.cend());
}

// Sets have no fixed order; sorting makes equal sets give equal arrays, in the same order that the
// controller saves them.
QJsonArray sortedArray(const QSet<QString>& set) {
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return QJsonArray::fromStringList(list);
}

} // namespace

OmbryStoredSettings OmbryStoredSettings::load(SettingsStore& standard,
                                              const SettingsStore* predecessor) {
    // Must run before the reads below, which look only at the standard store and would otherwise
    // miss the migrated values.
    migrateLegacyPreferences(standard, predecessor);

    namespace Keys = OmbrySettingsKeys;
    // The fallbacks below repeat the member initializers in the header; change both together.
    OmbryStoredSettings s;
    s.presetCustomized = standard.boolForKey(Keys::presetCustomized);
    // The optional tells a missing key from a stored false: a first start is enabled, while a user
    // who switched off stays off.
    s.isEnabled = standard.storedBool(Keys::isEnabled).value_or(true);
    s.preset = enumOrDefault(standard, Keys::preset, OmbryPreset::calm);
    s.dimOpacity = strength(standard, Keys::dimOpacity, 0.24, 0.24);
    s.backdropMode = enumOrDefault(standard, Keys::backdropMode, BackdropMode::frost);
    // Text that cannot be normalized gives the default colour. The normalized form is not written
    // back to the store.
    s.tintHex = OmbryColor::normalized(standard.stringForKey(Keys::tintHex).value_or(QString()))
                    .value_or(OmbryColor::defaultHex);
    // The two fallbacks differ: a missing value gives 0.76, a non-finite one 0.88.
    s.frostStrength = strength(standard, Keys::frostStrength, 0.76, 0.88);
    s.frostTone = enumOrDefault(standard, Keys::frostTone, FrostTone::automatic);
    s.glassDepth = enumOrDefault(standard, Keys::glassDepth, GlassDepth::dense);
    s.trackingMode = enumOrDefault(standard, Keys::trackingMode, WindowTrackingMode::locked);
    s.compatibilityMode = standard.storedBool(Keys::compatibilityMode).value_or(false);
    s.wholeAppFocus = standard.storedBool(Keys::wholeAppFocus).value_or(false);
    s.ignoredApps = stringSet(standard, Keys::ignoredApps);
    s.companionApps = stringSet(standard, Keys::companionApps);
    return s;
}

QJsonObject OmbryStoredSettings::toJson() const {
    namespace Keys = OmbrySettingsKeys;
    QJsonObject json;
    json.insert(Keys::presetCustomized, presetCustomized);
    json.insert(Keys::isEnabled, isEnabled);
    json.insert(Keys::preset, rawValue(preset));
    json.insert(Keys::dimOpacity, dimOpacity);
    json.insert(Keys::backdropMode, rawValue(backdropMode));
    json.insert(Keys::tintHex, tintHex);
    json.insert(Keys::frostStrength, frostStrength);
    json.insert(Keys::frostTone, rawValue(frostTone));
    json.insert(Keys::glassDepth, rawValue(glassDepth));
    json.insert(Keys::trackingMode, rawValue(trackingMode));
    json.insert(Keys::compatibilityMode, compatibilityMode);
    json.insert(Keys::wholeAppFocus, wholeAppFocus);
    json.insert(Keys::ignoredApps, sortedArray(ignoredApps));
    json.insert(Keys::companionApps, sortedArray(companionApps));
    return json;
}
