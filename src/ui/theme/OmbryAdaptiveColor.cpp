/*
 * Picks one colour of a light and dark pair, using the pinned scheme if there is one and otherwise
 * the scheme passed in or looked up from the widget.
 */
#include "ui/theme/OmbryAdaptiveColor.h"

#include "preferences/OmbryAppearancePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"

#include <utility>

OmbryAdaptiveColor::OmbryAdaptiveColor(QColor light, QColor dark,
                                       std::optional<OmbryColorScheme> fixed)
    : light_(std::move(light)), dark_(std::move(dark)), fixed_(fixed) {}

QColor OmbryAdaptiveColor::resolved(OmbryColorScheme drawing) const {
    return fixed_.value_or(drawing) == OmbryColorScheme::dark ? dark_ : light_;
}

QColor OmbryAdaptiveColor::resolved(const QWidget* widget) const {
    if (fixed_) {
        return resolved(*fixed_);
    }
    return resolved(ombryColorScheme(widget));
}

// Scales the alphas instead of replacing them: 0.5 with an opacity of 0.5 gives 0.25. The copy
// keeps the pinned side.
OmbryAdaptiveColor OmbryAdaptiveColor::withOpacity(qreal opacity) const {
    QColor light = light_;
    QColor dark = dark_;
    light.setAlphaF(static_cast<float>(light.alphaF() * opacity));
    dark.setAlphaF(static_cast<float>(dark.alphaF() * opacity));
    return OmbryAdaptiveColor(light, dark, fixed_);
}

OmbryAdaptiveColor ombryAdaptiveColor(const QColor& light, const QColor& dark) {
    return OmbryAdaptiveColor(light, dark, OmbryAppearancePreferences::shared().storedScheme());
}
