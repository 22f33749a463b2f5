/*
 * Names the settings keys in one place, so that code reading a setting and code writing it can
 * share the same text. The text is what ties a key to its saved value: after a change here, a
 * value stored under the old text is no longer found. The variables are inline, so all source
 * files that include the header share one QString per key.
 */
#pragma once

// Keys of the application's settings in the standard store.

#include <QString>

namespace OmbrySettingsKeys {
inline const QString presetCustomized = QStringLiteral("presetCustomized");
inline const QString isEnabled = QStringLiteral("isEnabled");
inline const QString preset = QStringLiteral("preset");
inline const QString dimOpacity = QStringLiteral("dimOpacity");
inline const QString backdropMode = QStringLiteral("backdropMode");
inline const QString tintHex = QStringLiteral("tintHex");
inline const QString frostStrength = QStringLiteral("frostStrength");
inline const QString frostTone = QStringLiteral("frostTone");
inline const QString glassDepth = QStringLiteral("glassDepth");
inline const QString trackingMode = QStringLiteral("trackingMode");
inline const QString compatibilityMode = QStringLiteral("compatibilityMode");
inline const QString wholeAppFocus = QStringLiteral("wholeAppFocus");
inline const QString ignoredApps = QStringLiteral("ignoredApps");
inline const QString companionApps = QStringLiteral("companionApps");
/// Copied from the predecessor's settings but read by nothing.
inline const QString movementMode = QStringLiteral("movementMode");
} // namespace OmbrySettingsKeys
