/*
 * Runs the tray side of the application: an icon whose primary click toggles the panel, a context
 * menu, and a notification for settings problems. The constructor wires everything up, and from
 * then on signals drive it: menu actions and panel requests go to the shared controller, the
 * settings window manager or the quit callback. Texts, switch state and colours are read from the
 * shared preferences and the desktop's scheme when needed, not cached here. A QApplication must
 * exist before construction, and the window port has to outlive the panel that uses it.
 */
#include "app/OmbryTrayApplication.h"

#include "app/OmbryApplicationIconLookup.h"
#include "app/OmbryDesktopNotification.h"
#include "app/OmbryToolkitWindows.h"
#include "app/SettingsWindowManager.h"
#include "engine/OmbryController.h"
#include "platform/SettingsStore.h"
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
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>

// With a null backendWindows the object makes and owns its own port; otherwise it borrows the
// caller's, which must then stay alive as long as this object. Members are initialised in
// declaration order, so ownedWindows_ has to be declared before toolkitWindows_, and that before
// window_.
OmbryTrayApplication::OmbryTrayApplication(std::function<void()> quit,
                                           ToolkitWindowPort* backendWindows, QObject* parent)
    : QObject(parent), quit_(std::move(quit)),
      ownedWindows_(backendWindows != nullptr ? nullptr : ombryMakeToolkitWindows()),
      toolkitWindows_(backendWindows != nullptr ? backendWindows : ownedWindows_.get()),
      scheme_(std::make_unique<OmbrySystemColorScheme>()),
      window_(std::make_unique<OmbryMenuWindow>(toolkitWindows_)),
      tray_(std::make_unique<QSystemTrayIcon>()) {
    // The settings window is brought to the user's desktop through the same
    // port; it is taken back in the destructor, before the port goes.
    SettingsWindowManager::shared().setToolkitWindows(toolkitWindows_);
    // The application lives on in the tray, so closing the panel or the settings window must not
    // end it.
    QApplication::setQuitOnLastWindowClosed(false);
    ombryInstallDesktopEntryIcons();
    QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction());

    // An empty std::function throws when called, hence the test here and in the menu's quit
    // action.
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
    buildContextMenu();
    // A right click opens the context menu (the tray shows it itself); only
    // the primary click opens the panel.
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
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
        // A problem that arose before the connection above sends no further signal, so the current
        // state is checked once by hand.
        announceSettingsProblem();
    }
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (!trayAvailable) {
        std::fprintf(stderr, "[OMBRY] No system tray on this desktop; open the panel with "
                             "\"ulvenor-ombry show-menu\".\n");
        window_->setNoTrayHint(true);
    }
    if (opensPanelAtStart(trayAvailable, SettingsStore::standard())) {
        showMenu();
    }
}

// Returns true at most once for as long as the store keeps the key: the first start without a tray
// sets it and opens the panel, the second finds it and returns false. A start with a tray leaves
// the key alone, so the one opening is still to come if the tray is missing later.
bool OmbryTrayApplication::opensPanelAtStart(bool trayAvailable, SettingsStore& store) {
    if (trayAvailable || store.boolForKey(noTrayPanelShownKey)) {
        return false;
    }
    store.setBool(noTrayPanelShownKey, true);
    return true;
}

// The actions start without texts. Their object names are the keys refreshContextMenu() finds them
// by, so a name must change in both places.
void OmbryTrayApplication::buildContextMenu() {
    contextMenu_ = std::make_unique<QMenu>();
    contextMenu_->setObjectName(QStringLiteral("trayContextMenu"));
    // Texts and the switch's state are read each time it opens.
    connect(contextMenu_.get(), &QMenu::aboutToShow, this,
            &OmbryTrayApplication::refreshContextMenu);
    QAction* open = contextMenu_->addAction(QString());
    open->setObjectName(QStringLiteral("openPanel"));
    connect(open, &QAction::triggered, this, &OmbryTrayApplication::showMenu);
    QAction* settings = contextMenu_->addAction(QString());
    settings->setObjectName(QStringLiteral("openSettings"));
    connect(settings, &QAction::triggered, this, [] { SettingsWindowManager::shared().show(0); });
    contextMenu_->addSeparator();
    QAction* effect = contextMenu_->addAction(QString());
    effect->setObjectName(QStringLiteral("effectSwitch"));
    effect->setCheckable(true);
    // triggered, unlike toggled, is not emitted by setChecked(), so refreshing the menu cannot
    // switch the effect.
    connect(effect, &QAction::triggered, this, [](bool on) {
        // The state may have changed while the menu was open: if the effect was off then and is on
        // by the time of the click, on is true, equals isEnabled(), and nothing is set.
        if (OmbryController* app = OmbryController::sharedIfInstalled();
            app && app->isEnabled() != on) {
            app->setIsEnabled(on);
        }
    });
    contextMenu_->addSeparator();
    QAction* quit = contextMenu_->addAction(QString());
    quit->setObjectName(QStringLiteral("quit"));
    connect(quit, &QAction::triggered, this, [this] {
        if (quit_) {
            quit_();
        }
    });
    refreshContextMenu();
    // The tray icon does not take ownership of the menu; contextMenu_ keeps it alive.
    tray_->setContextMenu(contextMenu_.get());
}

void OmbryTrayApplication::refreshContextMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    contextMenu_->setLayoutDirection(language.direction());
    const auto action = [this](const char* name) {
        return contextMenu_->findChild<QAction*>(QLatin1String(name));
    };
    action("openPanel")->setText(language.localized(QStringLiteral("Open Panel")));
    action("openSettings")->setText(language.localized(QStringLiteral("Settings…")));
    QAction* effect = action("effectSwitch");
    effect->setText(language.localized(QStringLiteral("Focus overlay")));
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without a controller the switch is shown greyed out and unchecked.
    effect->setEnabled(app != nullptr);
    effect->setChecked(app != nullptr && app->isEnabled());
    action("quit")->setText(language.localized(QStringLiteral("Quit OMBRY")));
}

// The body runs before any member is destroyed, so the port still exists while the shared manager
// lets go of it.
OmbryTrayApplication::~OmbryTrayApplication() {
    tray_->hide();
    SettingsWindowManager::shared().setToolkitWindows(nullptr);
}

void OmbryTrayApplication::announceSettingsProblem() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    const std::optional<OmbrySettingsProblem> problem = app ? app->settingsProblem() : std::nullopt;
    // announcedProblem_ is kept when the problem goes away: the sequence A, none, A notifies once,
    // while A, B, A notifies three times.
    if (!problem || problem == announcedProblem_) {
        return;
    }
    announcedProblem_ = problem;
    OmbryDesktopNotification::send(
        OmbryLanguagePreferences::shared().localized(QStringLiteral("ULVENOR OMBRY — Settings")),
        OmbrySettingsProblemLine::message(*problem));
}

// Unlike a click on the icon, this never closes the panel: one that is already open is raised and
// activated.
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

// Gives nothing when the tray reports no usable rectangle, so the panel has to open without an
// anchor.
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
    // One pixmap for normal and one for doubled pixel density, so that QIcon can pick the sharper
    // match.
    for (const qreal dpr : {1.0, 2.0}) {
        icon.addPixmap(ombryMenuBarGlyph(color, dpr));
    }
    tray_->setIcon(icon);
}

// The glyph and the panel are told of every scheme change; the announcement is posted only in
// automatic mode, since a fixed appearance does not follow the desktop.
void OmbryTrayApplication::schemeChanged() {
    updateIcon();
    window_->systemSchemeChanged();
    // Windows following the automatic appearance re-theme on the same
    // announcement as a change of the mode.
    if (OmbryAppearancePreferences::shared().mode() == OmbryAppearanceMode::automatic) {
        OmbryNotificationCenter::defaultCenter().post(ombryAppearanceChanged);
    }
}
