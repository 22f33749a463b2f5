#pragma once

// The settings window: created on first use, then reused for every later
// showing with its size, position and state intact. Showing it selects a
// section, brings it to the current desktop and to the front even though the
// application has no taskbar entry. It follows the interface appearance (on
// "UlvenorOmbry.AppearanceChanged", at the next turn of the event loop) and is
// rebuilt in the new language when the interface language changes. Closing
// it only hides it. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class ToolkitWindowPort;

class SettingsWindowManager : public QObject {
    Q_OBJECT
public:
    /// The window's title key.
    static inline const QString windowTitleKey = QStringLiteral("ULVENOR OMBRY — Settings");
    /// Size of the window when created, and the smallest it can be made.
    static constexpr QSize initialSize{890, 650};
    static constexpr QSize minimumSize{785, 565};

    explicit SettingsWindowManager(QObject* parent = nullptr);
    /// Closes and deletes the window, if there is one.
    ~SettingsWindowManager() override;

    /// The process-wide instance, created on first use and never released.
    static SettingsWindowManager& shared();

    /// Shows the window with section tab selected (0 is the first section),
    /// creating it the first time (centred on the primary screen). A
    /// minimised window is restored; the window is moved to the current
    /// desktop, raised and activated.
    void show(int tab);

    /// Where the window is moved to the current desktop from (null: it is
    /// left where it is); windows must outlive its use here.
    void setToolkitWindows(ToolkitWindowPort* windows) { toolkitWindows_ = windows; }

    /// The window, or null before the first show().
    QWidget* settingsWindow() const { return window_; }

    /// How many windows this manager has created (1 after any number of
    /// showings).
    int windowsCreated() const { return windowsCreated_; }

private:
    void createWindow();
    void buildContent();
    void applyAppearance();

    void moveToCurrentDesktop();

    ToolkitWindowPort* toolkitWindows_ = nullptr;
    QPointer<QWidget> window_;
    QPointer<QWidget> content_;
    int windowsCreated_ = 0;
};
