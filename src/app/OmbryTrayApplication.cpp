#include "app/OmbryTrayApplication.h"

#include "app/OmbryUpdaterSetup.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryMenuWindow.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbrySystemColorScheme.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

#include <cstdio>

OmbryTrayApplication::OmbryTrayApplication(std::function<void()> quit, QObject* parent)
    : QObject(parent), m_quit(std::move(quit)),
      m_scheme(std::make_unique<OmbrySystemColorScheme>()),
      m_window(std::make_unique<OmbryMenuWindow>()), m_tray(std::make_unique<QSystemTrayIcon>()) {
    QApplication::setQuitOnLastWindowClosed(false);
    ombryInstallNetworkUpdater();
    QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction());

    connect(m_window.get(), &OmbryMenuWindow::quitRequested, this, [this] {
        if (m_quit) {
            m_quit();
        }
    });
    connect(m_scheme.get(), &OmbrySystemColorScheme::changed, this,
            &OmbryTrayApplication::schemeChanged);
    connect(
        &OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
        [] { QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction()); });

    m_tray->setToolTip(QStringLiteral("ULVENOR OMBRY"));
    updateIcon();
    connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) {
                    m_window->toggle(iconGeometry());
                }
            });
    m_tray->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        std::fprintf(stderr, "[OMBRY] No system tray on this desktop; open the panel with "
                             "\"ulvenor-ombry show-menu\".\n");
    }
}

OmbryTrayApplication::~OmbryTrayApplication() {
    m_tray->hide();
}

void OmbryTrayApplication::showMenu() {
    if (!m_window->isVisible()) {
        m_window->open(iconGeometry());
    } else {
        m_window->raise();
        m_window->activateWindow();
    }
}

bool OmbryTrayApplication::hasTray() const {
    return QSystemTrayIcon::isSystemTrayAvailable() && m_tray->isVisible();
}

std::optional<QRect> OmbryTrayApplication::iconGeometry() const {
    const QRect geometry = m_tray->geometry();
    if (geometry.isValid() && !geometry.isEmpty()) {
        return geometry;
    }
    return std::nullopt;
}

void OmbryTrayApplication::updateIcon() {
    // A template glyph: only its shape counts, drawn in the colour panels of
    // the desktop's scheme use for their symbols.
    const QColor color = m_scheme->isDark() ? QColor::fromRgbF(0.93f, 0.95f, 0.98f)
                                            : QColor::fromRgbF(0.16f, 0.2f, 0.26f);
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        icon.addPixmap(ombryMenuBarGlyph(color, dpr));
    }
    m_tray->setIcon(icon);
}

void OmbryTrayApplication::schemeChanged() {
    updateIcon();
    m_window->systemSchemeChanged();
    // Windows following the automatic appearance re-theme on the same
    // announcement as a change of the mode.
    if (OmbryAppearancePreferences::shared().mode() == OmbryAppearanceMode::automatic) {
        OmbryNotificationCenter::defaultCenter().post(ombryAppearanceChanged);
    }
}
