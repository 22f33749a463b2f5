#pragma once

// The session-bus side of our GNOME Shell extension: its window facts, the
// requests it carries out, its change and shortcut signals, and whether it
// is there at all. The extension decides nothing; every request here is
// what the engine already chose. Calls are blocking with a short deadline
// (the shell answers from its own loop) and thread-safe; the signals arrive
// on the main thread.

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include "values/OmbrySetupProblem.h"

#include <functional>
#include <optional>

class QDBusServiceWatcher;

class GnomeShellBridge : public QObject {
    Q_OBJECT

public:
    /// The extension's uuid, as installed and as `gnome-extensions` names it.
    static const QString extensionUuid;
    /// The first Version of the extension whose SetOverlay blurs behind the
    /// glass rectangles; the one installed with this build.
    static constexpr uint overlayBlurVersion = 2;

    /// On the session bus.
    GnomeShellBridge();
    /// On bus (tests: a private bus with a stand-in for the extension).
    explicit GnomeShellBridge(const QDBusConnection& bus);
    ~GnomeShellBridge() override;

    /// Whether the session bus could be reached at all.
    bool connected() const;

    /// Whether the extension answers on the bus now.
    bool present() const;

    /// The extension's window facts (JSON), or nothing when it does not
    /// answer. Any thread.
    std::optional<QByteArray> windowsJson() const;

    /// Activates the window with the shell's id; whether the shell knew it.
    bool activate(quint64 window);

    /// Keeps the toplevels with appId at rect (layout coordinates) and
    /// directly below window (0: nowhere in particular), blurring what lies
    /// behind them with sigma (0: no blur). Returns at once.
    void setBackdrop(const QString& appId, quint64 below, double sigma, const QRect& rect);
    /// Ends what setBackdrop asked for appId, waiting (at most the deadline)
    /// until the shell took the blur off: the backdrop's surface is
    /// destroyed right after, and the effect must not outlive its actor.
    void removeBackdrop(const QString& appId);

    /// The Version property of the extension answering; nothing when it
    /// does not answer. The one loaded may be older than the one installed
    /// after an upgrade, until the next login. Asked once per appearance on
    /// the bus.
    std::optional<uint> extensionVersion() const;
    /// Whether the extension answering blurs behind overlay pictures
    /// (Version 2 and later).
    bool overlayBlurs() const;

    /// Shows the picture at path (a PNG) above every window at (x, y),
    /// clicks passing through, under key, over the shell's blur (sigma; 0:
    /// none) of what lies behind the rectangles of glass (picture
    /// coordinates; left out for an extension that cannot blur there); an
    /// empty path removes it.
    void setOverlay(const QString& key, const QString& path, int x, int y, double sigma = 0,
                    const QList<QRect>& glass = {});

    /// Grabs the accelerator ("<Control><Alt><Super>f"); false when the
    /// shell refused it (another binding has it) or did not answer.
    bool grabShortcut(const QString& accelerator);
    void releaseShortcut();

    /// Called on the main thread after the windows changed, after each
    /// press of the grabbed shortcut, and when the extension appears on or
    /// leaves the bus.
    std::function<void()> onWindowsChanged;
    std::function<void()> onShortcutPressed;
    std::function<void(bool present)> onPresenceChanged;

    /// What keeps the extension from answering (not enabled, to be loaded
    /// at the next login, not installed, …) or, when it answers, that it
    /// is older than the one installed (extensionOutdated); nothing when
    /// all is well or the bus cannot be reached. Asks the shell itself over
    /// the bus.
    std::optional<OmbrySetupProblem> problem() const;

    /// Why the session bus cannot be used, for the start-up error.
    static QString busProblem();

    /// The problem for a state the shell reported for our extension
    /// (org.gnome.Shell.Extensions: 1 enabled, 2 disabled, 3 error,
    /// 4 out of date, 6 initialized, …; nothing when the shell does not
    /// know the extension) and whether its files are installed. Pure.
    static OmbrySetupProblem problemFor(std::optional<int> shellState, bool installed,
                                        const QString& error);

private Q_SLOTS:
    void windowsChanged();
    void shortcutPressed();

private:
    QDBusConnection bus_;
    QDBusServiceWatcher* watcher_ = nullptr;
    /// The extension's Version property, read once per appearance.
    mutable std::optional<uint> version_;
};
