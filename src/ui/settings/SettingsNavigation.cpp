#include "ui/settings/SettingsNavigation.h"

SettingsNavigation& SettingsNavigation::shared() {
    static auto* instance = new SettingsNavigation;
    return *instance;
}

void SettingsNavigation::setSelection(int index) {
    m_selection = index;
    emit selectionChanged(index);
}
