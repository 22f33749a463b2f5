#pragma once

// The interface appearance: the user's choice of automatic, light or dark,
// stored when it changes and announced to the rest of the process through the
// notification "UlvenorOmbry.AppearanceChanged". Main thread only.

#include "values/OmbryAppearanceMode.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

/// Posted on OmbryNotificationCenter::defaultCenter() after every change of
/// the appearance mode.
inline const QString ombryAppearanceChanged = QStringLiteral("UlvenorOmbry.AppearanceChanged");

class OmbryAppearancePreferences : public QObject {
    Q_OBJECT
public:
    /// Answers whether the system currently shows a dark appearance.
    using SystemIsDarkProvider = std::function<bool()>;

    /// The store key of the choice.
    static inline const QString storageKey = QStringLiteral("ombry-interface-appearance-v1");
    /// The predecessor's key, consulted while the own key is absent.
    static inline const QString legacyStorageKey = QStringLiteral("vorla-interface-appearance-v1");

    /// Loads the mode: the own key if present, else the predecessor's key,
    /// matched exactly against the three raw values; anything else is
    /// `automatic`. Nothing is written. predecessor may be null; store must
    /// outlive this object.
    OmbryAppearancePreferences(SettingsStore& store,
                               std::shared_ptr<const SettingsStore> predecessor,
                               QObject* parent = nullptr);

    /// The process-wide instance on SettingsStore::standard() and
    /// SettingsStore::predecessor(), created on first use and never released.
    static OmbryAppearancePreferences& shared();

    /// The user's choice.
    OmbryAppearanceMode mode() const { return mode_; }

    /// Replaces the choice. When it differs from the current one: emits
    /// objectWillChange(), stores the raw value, emits objectDidChange() and
    /// posts ombryAppearanceChanged synchronously. Otherwise does nothing.
    void setMode(OmbryAppearanceMode mode);

    /// The scheme the text stored under storageKey pins right now, read
    /// afresh from the store: exactly "Light" pins light, exactly "Dark"
    /// dark; anything else (nothing, "Automatic", "light", …) pins nothing,
    /// also when mode() came from the predecessor's key.
    std::optional<OmbryColorScheme> storedScheme() const;

    /// The scheme the interface shows now: the forced one, or the system's.
    OmbryColorScheme effectiveScheme() const;

    /// The light-or-dark rule applied to mode() and the system scheme.
    bool isLight() const;

    /// The system's scheme, from the installed provider (light when none).
    static OmbryColorScheme systemScheme();

    /// Installs the system's "is dark" answer; an empty function means light.
    static void setSystemIsDarkProvider(SystemIsDarkProvider provider);

signals:
    /// Emitted before each change of mode.
    void objectWillChange();
    /// Emitted after each change of mode.
    void objectDidChange();

private:
    SettingsStore& store_;
    OmbryAppearanceMode mode_ = OmbryAppearanceMode::automatic;
};
