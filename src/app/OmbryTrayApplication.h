#pragma once

// The tray application around a running engine: the tray icon (the 19 × 19
// glyph, tooltip "ULVENOR OMBRY") whose click opens and closes the panel,
// the panel itself, the "show-menu" way in for desktops without a tray, and
// the desktop's light or dark preference. Quitting happens only through the
// panel's power button (or `ulvenor-ombry quit`); closing windows never
// quits. Main thread only.

#include "values/OmbrySettingsProblem.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class OmbryMenuWindow;
class OmbrySystemColorScheme;
class QSystemTrayIcon;
class ToolkitWindowPort;

class OmbryTrayApplication : public QObject {
    Q_OBJECT
public:
    /// Sets the application up as a tray utility. quit ends the application
    /// (called for the power button).
    explicit OmbryTrayApplication(std::function<void()> quit, QObject* parent = nullptr);
    ~OmbryTrayApplication() override;

    /// Opens the panel (from "show-menu" or a second start): under the tray
    /// icon when the tray tells where it is, else at the top-right of the
    /// primary screen.
    void showMenu();

    /// Whether a system tray took the icon.
    bool hasTray() const;

    OmbryMenuWindow* menuWindow() const { return window_.get(); }

private:
    void updateIcon();
    void schemeChanged();
    std::optional<QRect> iconGeometry() const;
    /// Sends a desktop notification for the controller's settings problem,
    /// unless it is the one announced last.
    void announceSettingsProblem();

    std::function<void()> quit_;
    /// Outlives the panel and is handed to the settings window while this
    /// object lives.
    std::unique_ptr<ToolkitWindowPort> toolkitWindows_;
    std::unique_ptr<OmbrySystemColorScheme> scheme_;
    std::unique_ptr<OmbryMenuWindow> window_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::optional<OmbrySettingsProblem> announcedProblem_;
};
