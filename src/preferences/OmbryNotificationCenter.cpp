/*
 * One signal carries every notification's name, so receivers must compare the name themselves.
 */
#include "preferences/OmbryNotificationCenter.h"

OmbryNotificationCenter& OmbryNotificationCenter::defaultCenter() {
    static auto* instance = new OmbryNotificationCenter;
    return *instance;
}

void OmbryNotificationCenter::post(const QString& name) {
    emit posted(name);
}
