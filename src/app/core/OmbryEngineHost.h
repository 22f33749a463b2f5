#pragma once

// Runs the engine in this process on a Qt event loop (QCoreApplication or
// QApplication): builds the platform backend, the controller, starts it on
// the next turn of the event loop, serves the instance channel, and ends the
// loop on SIGINT, SIGTERM, a "quit" command or a lost display.
//
//   OmbryEngineHost host(factory);
//   if (auto status = host.start()) return *status;   // second start, error
//   return app.exec();                                // host.exitCode() …

#include "platform/OmbryPlatform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OmbryController;
class OmbryInstanceChannel;
class QSocketNotifier;
class SettingsStore;

class OmbryEngineHost {
public:
    /// Builds the backend for this session, or returns null with the reason
    /// in *error.
    using BackendFactory = std::function<std::unique_ptr<OmbryPlatformBackend>(QString* error)>;

    explicit OmbryEngineHost(BackendFactory factory);
    ~OmbryEngineHost();
    OmbryEngineHost(const OmbryEngineHost&) = delete;
    OmbryEngineHost& operator=(const OmbryEngineHost&) = delete;

    /// Prepares everything; the controller starts on the next event-loop
    /// turn, or at startEngine(). Returns nothing when the caller should run
    /// its event loop, or the exit status to return at once: 0 when another
    /// instance runs (it was told about this start), 1 on failure (the
    /// reason on stderr).
    std::optional<int> start();

    /// Starts the controller now instead of on the event loop's first turn:
    /// its first refresh places the backdrop. For a caller whose loop has
    /// start-up work of its own (QGuiApplication::exec connects the
    /// accessibility bridge to the session bus first). Does nothing before a
    /// successful start() or a second time.
    void startEngine();

    /// The controller once start() succeeded, else null.
    OmbryController* controller() const { return controller_.get(); }

    /// Called (main thread) when a second start or "show-menu" asks for the
    /// menu; without a handler those requests do nothing.
    void setShowMenuHandler(std::function<void()> handler) { showMenu_ = std::move(handler); }

    /// Called (main thread) with the section index when "show-settings" asks
    /// for the settings window; without a handler the request does nothing.
    void setShowSettingsHandler(std::function<void(int)> handler) {
        showSettings_ = std::move(handler);
    }

    /// Called once (main thread) when the engine's first refresh has settled:
    /// the backdrop stands where it belongs or the engine decided on none
    /// (any status but applying), or kSettleLimitMs after the start at the
    /// latest. Work the backdrop need not wait for (the tray icon and its
    /// panel, the update checks) starts then, so that it does not compete
    /// with the window manager placing the backdrop. Set before the event
    /// loop runs.
    void setSettledHandler(std::function<void()> handler) { settled_ = std::move(handler); }
    static constexpr int kSettleLimitMs = 1000;

    /// Ends the event loop with status; the engine is torn down by the
    /// destructor or shutdown().
    void quit(int status);

    /// Stops the controller and releases the backend and the socket.
    void shutdown();

    /// The backend's placement of the toolkit's windows, where it has one
    /// (OmbryPlatformBackend::toolkitWindows); null otherwise. Valid until
    /// shutdown().
    ToolkitWindowPort* backendToolkitWindows() const {
        return backend_ ? backend_->toolkitWindows() : nullptr;
    }

    /// The answer to one instance-channel command.
    QString answer(const QString& command);

    /// The status text of `ulvenor-ombry status`: the status raw value, then
    /// the locked window as "<id> <pid> <display name>" or "-", then
    /// "hotkeyAvailable=<true|false>", "enabled=<true|false>" and, when the
    /// backend knows it, "glass=<source>" (OmbryGlassSource's raw value),
    /// followed, when the glass is flat and the backend says why, by
    /// "glassReason=<short English text>", and, when the backend cannot see
    /// the windows, "setup=<what to do>"; each on one line.
    static QString statusText(const OmbryController& controller,
                              std::optional<OmbryGlassSource> glass = std::nullopt,
                              const std::optional<OmbrySetupProblem>& setupProblem = std::nullopt,
                              const QString& flatGlassReason = {});

    /// Client side of the commands: status, toggle, quit, show-menu. Prints
    /// the answer; returns the exit status (1 when no instance runs).
    static int sendCommand(const QString& command);

    /// `ulvenor-ombry windows`: the windows that may be locked, one per line
    /// ("<id>\t<pid>\t<width>×<height>\t<display name>"), from a fresh
    /// backend. Returns the exit status.
    static int printWindows(const BackendFactory& factory);

    /// Says on stderr that the display went away: once per process,
    /// whichever part of it (the engine, the toolkit) noticed first.
    static void reportLostDisplay();

    /// The sentence reportLostDisplay() prints, worded for the session's
    /// window system and language (the X display's, in English, until set).
    /// Set on the main thread before the engine starts.
    static void setLostDisplayMessage(const QString& message);

private:
    /// SIGINT, SIGTERM and SIGHUP end the application like `quit`.
    void installSignalHandlers();
    /// Runs however the process exits: names a lost display and removes the
    /// socket file, which a toolkit ending the process would leave behind.
    static void atExit();
    /// Runs the settled handler unless it ran already.
    void settle();
    /// The status text now, with what the backend says of its glass.
    QString currentStatus();
    /// Brings the status copy up to what the engine shows now (main thread).
    void updateStatusCopy();
    /// Carries out one command of the instance channel; answer() returns
    /// what this does, with the status copy brought up to date after it.
    QString carryOut(const QString& command);

    /// The status answer as the main thread last saw it: read by the
    /// channel's own thread, so that `status` is answered however long the
    /// main thread waits (on the window server, say).
    struct StatusCopy;

    BackendFactory factory_;
    std::unique_ptr<OmbryPlatformBackend> backend_;
    std::shared_ptr<SettingsStore> store_;
    std::unique_ptr<OmbryController> controller_;
    std::shared_ptr<StatusCopy> statusCopy_;
    std::unique_ptr<OmbryInstanceChannel> channel_;
    std::unique_ptr<QSocketNotifier> signalNotifier_;
    std::function<void()> showMenu_;
    std::function<void(int)> showSettings_;
    std::function<void()> settled_;
    bool engineStarted_ = false;
    bool hasSettled_ = false;
    /// The first placement was logged with the time since the start.
    bool placementLogged_ = false;
    bool shutDown_ = false;
};
