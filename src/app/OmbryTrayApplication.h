#pragma once

// The tray application around a running engine: the tray icon (the 19 × 19
// glyph, tooltip "ULVENOR OMBRY") whose click opens and closes the panel and
// whose context menu (a right click) offers the panel, the settings, the
// effect switch and Quit; the panel itself; the "show-menu" way in for
// desktops without a tray, where the panel opens by itself on the first start
// and says how to open it again; and the desktop's light or dark preference.
// Quitting happens only through the panel's power button, the context menu
// (or `ulvenor-ombry quit`); closing windows never quits. Main thread only.

#include "values/OmbrySettingsProblem.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class OmbryMenuWindow;
class OmbrySystemColorScheme;
class QMenu;
class QSystemTrayIcon;
class SettingsStore;
class ToolkitWindowPort;

class OmbryTrayApplication : public QObject {
    Q_OBJECT
public:
    /// Sets the application up as a tray utility. quit ends the application
    /// (called for the power button). backendWindows, when given, places
    /// the panel and the settings window (a backend that must do it, KWin's);
    /// it outlives this object. Otherwise the toolkit's platform is asked.
    explicit OmbryTrayApplication(std::function<void()> quit,
                                  ToolkitWindowPort* backendWindows = nullptr,
                                  QObject* parent = nullptr);
    ~OmbryTrayApplication() override;

    /// Opens the panel (from "show-menu" or a second start): under the tray
    /// icon when the tray tells where it is, else at the top-right of the
    /// primary screen.
    void showMenu();

    /// Whether a system tray took the icon.
    bool hasTray() const;

    OmbryMenuWindow* menuWindow() const { return window_.get(); }
    /// The tray icon's context menu.
    QMenu* contextMenu() const { return contextMenu_.get(); }

    /// The store key noting that the panel opened by itself once because
    /// there was no tray.
    static inline const QString noTrayPanelShownKey = QStringLiteral("noTrayPanelShown");
    /// Whether the panel opens by itself at this start: only without a tray,
    /// and only the first time (noted in store), so that a user without a
    /// tray sees the application started and learns how to open it again.
    static bool opensPanelAtStart(bool trayAvailable, SettingsStore& store);

private:
    void buildContextMenu();
    void refreshContextMenu();
    void updateIcon();
    void schemeChanged();
    std::optional<QRect> iconGeometry() const;
    /// Sends a desktop notification for the controller's settings problem,
    /// unless it is the one announced last.
    void announceSettingsProblem();

    std::function<void()> quit_;
    /// Outlives the panel and is handed to the settings window while this
    /// object lives: the backend's, or ownedWindows_.
    std::unique_ptr<ToolkitWindowPort> ownedWindows_;
    ToolkitWindowPort* toolkitWindows_;
    std::unique_ptr<OmbrySystemColorScheme> scheme_;
    std::unique_ptr<OmbryMenuWindow> window_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QMenu> contextMenu_;
    std::optional<OmbrySettingsProblem> announcedProblem_;
};
