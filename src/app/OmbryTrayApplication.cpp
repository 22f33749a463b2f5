#include "app/OmbryTrayApplication.h"

#include "app/OmbryApplicationIconLookup.h"
#include "app/OmbryDesktopNotification.h"
#include "app/OmbryToolkitWindows.h"
#include "app/SettingsWindowManager.h"
#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryMenuWindow.h"
#include "ui/menu/OmbrySettingsProblemLine.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbrySystemColorScheme.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

#include <cstdio>

OmbryTrayApplication::OmbryTrayApplication(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)), scheme_(std::make_unique<OmbrySystemColorScheme>()),
      window_(std::make_unique<OmbryMenuWindow>()), tray_(std::make_unique<QSystemTrayIcon>()) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction());

    connect(window_.get(), &OmbryMenuWindow::quitRequested, this, [this] {
        if (quit_) {
            quit_();
        }
    });
    connect(window_.get(), &OmbryMenuWindow::settingsRequested, this,
            [] { SettingsWindowManager::shared().show(0); });
    connect(scheme_.get(), &OmbrySystemColorScheme::changed, this,
            &OmbryTrayApplication::schemeChanged);
    connect(
        &OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
        [] { QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction()); });

    tray_->setToolTip(QStringLiteral("ULVENOR OMBRY"));
    updateIcon();
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) {
                    window_->toggle(iconGeometry());
                }
            });
    tray_->show();
    // A settings file that cannot be read or saved is announced once per
    // problem: stderr reaches nobody when the application was started from
    // a menu. The panel keeps saying it while it lasts.
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        connect(app, &OmbryController::propertyChanged, this, [this](OmbryControllerProperty key) {
            if (key == OmbryControllerProperty::settingsProblem) {
                announceSettingsProblem();
            }
        });
        announceSettingsProblem();
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        std::fprintf(stderr, "[OMBRY] No system tray on this desktop; open the panel with "
                             "\"ulvenor-ombry show-menu\".\n");
    }
}

OmbryTrayApplication::~OmbryTrayApplication() {
    tray_->hide();
    SettingsWindowManager::shared().setToolkitWindows(nullptr);
}

void OmbryTrayApplication::announceSettingsProblem() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    const std::optional<OmbrySettingsProblem> problem = app ? app->settingsProblem() : std::nullopt;
    if (!problem || problem == announcedProblem_) {
        return;
    }
    announcedProblem_ = problem;
    OmbryDesktopNotification::send(
        OmbryLanguagePreferences::shared().localized(QStringLiteral("ULVENOR OMBRY — Settings")),
        OmbrySettingsProblemLine::message(*problem));
}

void OmbryTrayApplication::showMenu() {
    if (!window_->isVisible()) {
        window_->open(iconGeometry());
    } else {
        window_->raise();
        window_->activateWindow();
    }
}

bool OmbryTrayApplication::hasTray() const {
    return QSystemTrayIcon::isSystemTrayAvailable() && tray_->isVisible();
}

std::optional<QRect> OmbryTrayApplication::iconGeometry() const {
    const QRect geometry = tray_->geometry();
    if (geometry.isValid() && !geometry.isEmpty()) {
        return geometry;
    }
    return std::nullopt;
}

void OmbryTrayApplication::updateIcon() {
    // A template glyph: only its shape counts, drawn in the colour panels of
    // the desktop's scheme use for their symbols.
    const QColor color = scheme_->isDark() ? QColor::fromRgbF(0.93f, 0.95f, 0.98f)
                                           : QColor::fromRgbF(0.16f, 0.2f, 0.26f);
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        icon.addPixmap(ombryMenuBarGlyph(color, dpr));
    }
    tray_->setIcon(icon);
}

void OmbryTrayApplication::schemeChanged() {
    updateIcon();
    window_->systemSchemeChanged();
    // Windows following the automatic appearance re-theme on the same
    // announcement as a change of the mode.
    if (OmbryAppearancePreferences::shared().mode() == OmbryAppearanceMode::automatic) {
        OmbryNotificationCenter::defaultCenter().post(ombryAppearanceChanged);
    }
}
