#pragma once

// Loads our KWin script into the running KWin over D-Bus and unloads it:
// the shipped file (installed under the data directory, else the copy built
// into the program) is filled in with our bus name and a token and written
// to the runtime directory, loaded under a plugin name of this process's
// own (so that a second process, `list-windows` say, never unloads the
// running instance's script), and run. Main thread; the calls block at
// start and at quit only.

#include <QDBusConnection>
#include <QString>

class KWinScript {
public:
    /// "ulvenor-ombry-PID".
    static QString pluginName();
    static constexpr const char* fileName = "ulvenor-ombry-bridge.js";

    explicit KWinScript(QDBusConnection bus) : bus_(std::move(bus)) {}
    /// Unloads the script (KWin is left as before).
    ~KWinScript();
    KWinScript(const KWinScript&) = delete;
    KWinScript& operator=(const KWinScript&) = delete;

    /// Whether KWin answers on this bus.
    static bool kwinOnBus(const QDBusConnection& bus);

    /// Loads and runs the script for the bridge at service with token;
    /// false, with the reason in error, when KWin refuses.
    bool load(const QString& service, const QString& token, QString* error);

    /// Unloads the script if loaded; KWin stops calling us.
    void unload();

    /// The script's text with the placeholders filled in.
    static QString fill(QString source, const QString& service, const QString& token);

    /// The shipped script: the installed file, else the built-in copy.
    static QString source();

private:
    QDBusConnection bus_;
    QString file_;
    bool loaded_ = false;
};
