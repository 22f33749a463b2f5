// The application lists, launch at login and the accessibility permission.
#include "engine/OmbryController.h"

#include "tracking/AccessibilityReader.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

void OmbryController::updateRunningApps() {
    QList<AppChoice> apps;
    for (const OmbryRunningApplication& app : platform_.workspace.runningApplications()) {
        // Our own process is left out whatever identifier the desktop reports
        // for it (on X11 its window class).
        if (app.activationPolicy != OmbryActivationPolicy::regular || !app.bundleIdentifier ||
            isOwnApplication(app)) {
            continue;
        }
        const AppChoice choice{*app.bundleIdentifier,
                               app.localizedName.value_or(*app.bundleIdentifier)};
        if (!apps.contains(choice)) {
            apps.append(choice);
        }
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&collator](const AppChoice& a, const AppChoice& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    setRunningApps(apps);
}

void OmbryController::setIgnored(const QString& bundleID, bool ignored) {
    QSet<QString> set = ignoredApps_;
    if (ignored) {
        set.insert(bundleID);
    } else {
        set.remove(bundleID);
    }
    setIgnoredApps(set);
}

void OmbryController::setCompanion(const QString& bundleID, bool companion) {
    QSet<QString> set = companionApps_;
    if (companion) {
        set.insert(bundleID);
    } else {
        set.remove(bundleID);
    }
    setCompanionApps(set);
}

void OmbryController::ignoreCurrentApp() {
    if (!lastExternalApp_ || !lastExternalApp_->bundleIdentifier) {
        return;
    }
    const QString id = *lastExternalApp_->bundleIdentifier;
    setIgnored(id, !ignoredApps_.contains(id));
}

QString OmbryController::currentAppName() const {
    if (lastExternalApp_ && lastExternalApp_->localizedName) {
        return *lastExternalApp_->localizedName;
    }
    return QStringLiteral("Current app");
}

bool OmbryController::currentAppIsIgnored() const {
    return lastExternalApp_ && lastExternalApp_->bundleIdentifier &&
           ignoredApps_.contains(*lastExternalApp_->bundleIdentifier);
}

void OmbryController::updateLaunchAtLogin(bool enabled) {
    LoginItemPort& item = platform_.loginItem;
    const std::optional<QString> error = enabled ? item.registerItem() : item.unregisterItem();
    // Either way the switch shows the system's real state afterwards.
    setLaunchAtLogin(item.status() == OmbryLoginItemStatus::enabled);
    setLoginError(error);
}

void OmbryController::askForAccessibility() {
    setHasAccessibility(reader_->requestPermission());
    refresh();
}

bool OmbryController::openAccessibilitySettings() {
    // An X11 session grants every client the window information compatibility
    // mode reads; there is no permission list to open.
    return false;
}
