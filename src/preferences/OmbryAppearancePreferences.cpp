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
    : QObject(parent), m_store(store) {
    std::optional<QString> legacy;
    if (predecessor) {
        legacy = predecessor->stringForKey(legacyStorageKey);
    }
    const QString stored = m_store.stringForKey(storageKey).value_or(legacy.value_or(QString()));
    m_mode = fromRawValue<OmbryAppearanceMode>(stored).value_or(OmbryAppearanceMode::automatic);
}

OmbryAppearancePreferences& OmbryAppearancePreferences::shared() {
    static auto* instance =
        new OmbryAppearancePreferences(SettingsStore::standard(), SettingsStore::predecessor());
    return *instance;
}

void OmbryAppearancePreferences::setMode(OmbryAppearanceMode mode) {
    if (mode == m_mode) {
        return;
    }
    emit objectWillChange();
    m_mode = mode;
    m_store.setString(storageKey, rawValue(mode));
    emit objectDidChange();
    OmbryNotificationCenter::defaultCenter().post(ombryAppearanceChanged);
}

OmbryColorScheme OmbryAppearancePreferences::effectiveScheme() const {
    return preferredColorScheme(m_mode).value_or(systemScheme());
}

bool OmbryAppearancePreferences::isLight() const {
    return ombryIsLight(m_mode, systemScheme());
}

OmbryColorScheme OmbryAppearancePreferences::systemScheme() {
    const SystemIsDarkProvider& provider = installedProvider();
    return provider && provider() ? OmbryColorScheme::dark : OmbryColorScheme::light;
}

void OmbryAppearancePreferences::setSystemIsDarkProvider(SystemIsDarkProvider provider) {
    installedProvider() = std::move(provider);
}
