/*
 * Stores a scheme as a dynamic property on a widget and finds it again by walking up the parents,
 * so a lookup always reflects the current tree and nothing is cached.
 */
#include "ui/theme/OmbryColorSchemeEnvironment.h"

#include "preferences/OmbryAppearancePreferences.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kSchemeProperty = "ombryColorScheme";

} // namespace

OmbryColorScheme ombryColorScheme(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant value = w->property(kSchemeProperty);
        if (value.isValid()) {
            // Any valid value other than dark's number counts as light.
            return value.toInt() == static_cast<int>(OmbryColorScheme::dark)
                       ? OmbryColorScheme::dark
                       : OmbryColorScheme::light;
        }
    }
    return OmbryAppearancePreferences::systemScheme();
}

void ombrySetColorScheme(QWidget* widget, std::optional<OmbryColorScheme> scheme) {
    if (widget == nullptr) {
        return;
    }
    // Setting an invalid QVariant removes the dynamic property, so the walk passes this widget and
    // goes on to its parent.
    widget->setProperty(kSchemeProperty, scheme ? QVariant(static_cast<int>(*scheme)) : QVariant());
}

void ombryApplyAppearance(QWidget* root) {
    ombrySetColorScheme(root, preferredColorScheme(OmbryAppearancePreferences::shared().mode()));
}

bool ombryIsLight(const QWidget* widget) {
    return ombryIsLight(OmbryAppearancePreferences::shared().mode(), ombryColorScheme(widget));
}
