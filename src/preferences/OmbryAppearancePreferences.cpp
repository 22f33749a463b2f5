/*
 * Reads the appearance choice once, at construction, into mode_; from then on setMode is what
 * changes the field, the store and the observers together. effectiveScheme and isLight combine
 * mode_ with the system's answer, asked for on each call, so a change of the system's appearance
 * takes effect there without a signal from this class. storedScheme bypasses mode_ and reads the
 * store, so the two can disagree.
 */
#include "preferences/OmbryAppearancePreferences.h"

#include "platform/SettingsStore.h"
#include "preferences/OmbryNotificationCenter.h"

#include <optional>

namespace {

OmbryAppearancePreferences::SystemIsDarkProvider& installedProvider() {
    static OmbryAppearancePreferences::SystemIsDarkProvider provider;
    return provider;
}

} // namespace

OmbryAppearancePreferences::OmbryAppearancePreferences(
    SettingsStore& store, std::shared_ptr<const SettingsStore> predecessor, QObject* parent)
    : QObject(parent), store_(store) {
    std::optional<QString> legacy;
    if (predecessor) {
        legacy = predecessor->stringForKey(legacyStorageKey);
    }
    // A present own value hides the predecessor's even when it is not recognised: own "light" with
    // predecessor "Dark" gives automatic, not dark.
    const QString stored = store_.stringForKey(storageKey).value_or(legacy.value_or(QString()));
    mode_ = fromRawValue<OmbryAppearanceMode>(stored).value_or(OmbryAppearanceMode::automatic);
}

OmbryAppearancePreferences& OmbryAppearancePreferences::shared() {
    static auto* instance =
        new OmbryAppearancePreferences(SettingsStore::standard(), SettingsStore::predecessor());
    return *instance;
}

void OmbryAppearancePreferences::setMode(OmbryAppearanceMode mode) {
    if (mode == mode_) {
        return;
    }
    // Slots on this signal still read the old mode; the later two announcements find both mode_
    // and the store updated.
    emit objectWillChange();
    mode_ = mode;
    store_.setString(storageKey, rawValue(mode));
    emit objectDidChange();
    OmbryNotificationCenter::defaultCenter().post(ombryAppearanceChanged);
}

std::optional<OmbryColorScheme> OmbryAppearancePreferences::storedScheme() const {
    const std::optional<QString> stored = store_.stringForKey(storageKey);
    if (stored == QStringLiteral("Light")) {
        return OmbryColorScheme::light;
    }
    if (stored == QStringLiteral("Dark")) {
        return OmbryColorScheme::dark;
    }
    return std::nullopt;
}

OmbryColorScheme OmbryAppearancePreferences::effectiveScheme() const {
    return preferredColorScheme(mode_).value_or(systemScheme());
}

bool OmbryAppearancePreferences::isLight() const {
    return ombryIsLight(mode_, systemScheme());
}

OmbryColorScheme OmbryAppearancePreferences::systemScheme() {
    const SystemIsDarkProvider& provider = installedProvider();
    // The emptiness test comes first because calling an empty std::function throws.
    return provider && provider() ? OmbryColorScheme::dark : OmbryColorScheme::light;
}

void OmbryAppearancePreferences::setSystemIsDarkProvider(SystemIsDarkProvider provider) {
    installedProvider() = std::move(provider);
}
