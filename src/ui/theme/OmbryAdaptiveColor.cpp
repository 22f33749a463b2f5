#include "ui/theme/OmbryAdaptiveColor.h"

#include "platform/SettingsStore.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"

#include <utility>

OmbryAdaptiveColor::OmbryAdaptiveColor(QColor light, QColor dark,
                                       std::optional<OmbryColorScheme> fixed)
    : m_light(std::move(light)), m_dark(std::move(dark)), m_fixed(fixed) {}

QColor OmbryAdaptiveColor::resolved(OmbryColorScheme drawing) const {
    return m_fixed.value_or(drawing) == OmbryColorScheme::dark ? m_dark : m_light;
}

QColor OmbryAdaptiveColor::resolved(const QWidget* widget) const {
    if (m_fixed) {
        return resolved(*m_fixed);
    }
    return resolved(ombryColorScheme(widget));
}

OmbryAdaptiveColor OmbryAdaptiveColor::withOpacity(qreal opacity) const {
    QColor light = m_light;
    QColor dark = m_dark;
    light.setAlphaF(static_cast<float>(light.alphaF() * opacity));
    dark.setAlphaF(static_cast<float>(dark.alphaF() * opacity));
    return OmbryAdaptiveColor(light, dark, m_fixed);
}

OmbryAdaptiveColor ombryAdaptiveColor(const QColor& light, const QColor& dark) {
    const std::optional<QString> stored =
        SettingsStore::standard().stringForKey(OmbryAppearancePreferences::storageKey);
    std::optional<OmbryColorScheme> fixed;
    if (stored == QStringLiteral("Light")) {
        fixed = OmbryColorScheme::light;
    } else if (stored == QStringLiteral("Dark")) {
        fixed = OmbryColorScheme::dark;
    }
    return OmbryAdaptiveColor(light, dark, fixed);
}
