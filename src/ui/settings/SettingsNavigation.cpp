/*
 * Holds one shared section index, stored before selectionChanged() goes out so slots read the new
 * value.
 */
#include "ui/settings/SettingsNavigation.h"

SettingsNavigation& SettingsNavigation::shared() {
    static auto* instance = new SettingsNavigation;
    return *instance;
}

void SettingsNavigation::setSelection(int index) {
    selection_ = index;
    emit selectionChanged(index);
}
