/*
 * Runs the engine inside one process, from the check for another instance to the orderly end.
 * start() hands over to a running instance or builds the backend, the instance channel, the signal
 * handling and the controller; startEngine() then sets the controller going, and settle() reports
 * once that the first result or the time limit has come. Commands from the channel pass through
 * answer() to carryOut() on the main thread, while "status" can be served from a locked copy.
 * shutdown() takes everything down in a fixed order. The signal pipe and the running host are
 * process-wide because signal and exit handlers receive no context.
 */
#include "app/core/OmbryEngineHost.h"

#include "app/core/OmbryCommandLine.h"
#include "app/core/OmbryInstanceChannel.h"
#include "app/core/OmbryTerminalText.h"
#include "engine/OmbryController.h"
#include "engine/OmbryUpdateManager.h"
#include "platform/ProcessClock.h"
#include "platform/SettingsStore.h"
#include "tracking/FrontWindowLocator.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

// The latest status text, held through a shared pointer by the host and by the callback given to
// the channel. The callback therefore never touches the host, and the copy lives as long as either
// holds it.
struct OmbryEngineHost::StatusCopy {
    std::optional<QString> read() const {
        // Copied under the lock: the main thread may replace it meanwhile.
        const std::lock_guard<std::mutex> lock(mutex);
        return text;
    }
    void write(const QString& value) {
        const std::lock_guard<std::mutex> lock(mutex);
        text = value;
    }
    mutable std::mutex mutex;
    /// Nothing until the engine exists: the main thread answers until then.
    std::optional<QString> text;
};

namespace {

// Both ends are -1 until installSignalHandlers() makes the pipe. It is then kept for the rest of
// the process, so a later host reuses it.
int signalPipe[2] = {-1, -1};

// The running host, for the exit handler.
OmbryEngineHost* runningHost = nullptr;

// May interrupt the program anywhere, so it makes only the async-signal-safe write() call and
// restores errno for the code it interrupted. If the pipe is full the byte is lost without effect,
// since the bytes already waiting wake the notifier.
void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

const char* boolText(bool value) {
    return value ? "true" : "false";
}

} // namespace

OmbryEngineHost::OmbryEngineHost(BackendFactory factory) : factory_(std::move(factory)) {}

OmbryEngineHost::~OmbryEngineHost() {
    shutdown();
}

// After an orderly shutdown() runningHost is null and this does nothing. It acts only when the
// process exits while a host is still up, and then leaves the objects alone except for the socket
// file.
void OmbryEngineHost::atExit() {
    // Another part of the process (the toolkit's own display connection)
    // may end it when the display goes away: say why all the same.
    if (runningHost == nullptr) {
        return;
    }
    if (runningHost->backend_ && runningHost->backend_->displayLost()) {
        reportLostDisplay();
    }
    if (runningHost->channel_) {
        runningHost->channel_->removeSocketFile();
    }
}

namespace {

// Kept as bytes: printed from an exit handler, where nothing is built.
QByteArray& lostDisplayMessage() {
    static QByteArray message = QByteArrayLiteral("Lost the connection to the X display.");
    return message;
}

} // namespace

void OmbryEngineHost::setLostDisplayMessage(const QString& message) {
    lostDisplayMessage() = message.toUtf8();
}

void OmbryEngineHost::reportLostDisplay() {
    static std::atomic<bool> reported = false;
    // exchange() returns the old value, so when both the backend's callback and atExit() get here,
    // only the first one prints.
    if (reported.exchange(true)) {
        return;
    }
    std::fprintf(stderr, "[OMBRY] %s\n", lostDisplayMessage().constData());
    std::fflush(stderr);
}

// Returns an exit status when this process should end at once, or nothing when the caller should
// go on to run the event loop.
std::optional<int> OmbryEngineHost::start() {
    // One instance per user and display: tell the running one and leave.
    OmbryInstanceChannel::SendFailure failure{};
    // The running instance treats "activate" like "show-menu". An answer ends this start with 0,
    // and an instance that is found but silent ends it with 3, so that no second engine starts
    // beside it. After any other failure this process goes on as the first instance.
    if (OmbryInstanceChannel::send(QStringLiteral("activate"), nullptr, 3000, &failure)) {
        std::fprintf(stderr, "[OMBRY] ULVENOR OMBRY is already running on this display.\n");
        return 0;
    }
    if (failure == OmbryInstanceChannel::SendFailure::noAnswer) {
        std::fprintf(stderr, "[OMBRY] ULVENOR OMBRY is already running on this display but "
                             "did not answer.\n");
        return OmbryCommandLineSyntax::exitNoAnswer;
    }
    QString error;
    backend_ = factory_(&error);
    if (!backend_) {
        std::fprintf(stderr, "[OMBRY] %s\n", qUtf8Printable(error));
        backend_.reset();
        return 1;
    }
    statusCopy_ = std::make_shared<StatusCopy>();
    channel_ = std::make_unique<OmbryInstanceChannel>();
    // Answers "status" from the copy and returns nothing for other commands, which leaves them to
    // answer(). It captures the copy and not this, so it does not depend on the host's members.
    const auto quickAnswer = [copy = statusCopy_](const QString& command) {
        return command == QLatin1String("status") ? copy->read() : std::optional<QString>();
    };
    // Another process may have opened its socket since the check at the top, so a failure here is
    // first tried as a handover and reported as an error only when nobody answers.
    if (!channel_->listen([this](const QString& command) { return answer(command); }, &error,
                          quickAnswer)) {
        // Lost a race with another start: hand over to it.
        if (OmbryInstanceChannel::send(QStringLiteral("activate"), nullptr, 3000)) {
            shutdown();
            return 0;
        }
        std::fprintf(stderr, "[OMBRY] Cannot open the instance socket: %s\n",
                     qUtf8Printable(error));
        shutdown();
        return 1;
    }
    // Reached only by the process that stays; one that hands over leaves the signal handling as it
    // was.
    installSignalHandlers();
    backend_->startEvents([this]() {
        reportLostDisplay();
        quit(1);
    });
    // The handler is registered once per process however many hosts are started. It looks up
    // runningHost when it runs, so it serves whichever host is current.
    static bool exitHandlerInstalled = false;
    if (!exitHandlerInstalled) {
        exitHandlerInstalled = true;
        std::atexit(&OmbryEngineHost::atExit);
    }
    runningHost = this;
    const OmbryPlatform platform = backend_->platform();
    std::shared_ptr<const SettingsStore> predecessor = SettingsStore::predecessor();
    controller_ =
        std::make_unique<OmbryController>(platform, SettingsStore::standard(), predecessor.get());
    OmbryController::setShared(controller_.get());
    controller_->setSetupProblem(backend_->setupProblem());
    // The handler reads the problem anew on each call. Both pointers are checked because
    // shutdown() releases the controller while the backend still exists.
    backend_->setSetupProblemHandler([this]() {
        if (controller_ && backend_) {
            controller_->setSetupProblem(backend_->setupProblem());
        }
    });
    // Brought up to date whenever the event loop is about to sleep, so that
    // the copy says what the engine shows once it has finished the turn
    // (a caller that sees `paused` may act on what pausing did), and after
    // every command carried out here (see answer()).
    updateStatusCopy();
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        // The controller is the context object, so the connection ends with it and the copy is no
        // longer refreshed during the rest of the shutdown.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, controller_.get(),
                         [this] { updateStatusCopy(); });
    }
    // After the launch has finished: on the next turn of the event loop,
    // unless the caller starts it before.
    QTimer::singleShot(0, QCoreApplication::instance(), [this]() { startEngine(); });
    return std::nullopt;
}

// Both the timer set in start() and the caller may get here; whichever comes second finds
// engineStarted_ set and returns.
void OmbryEngineHost::startEngine() {
    if (!controller_ || engineStarted_) {
        return;
    }
    engineStarted_ = true;
    // The first time the backdrop stands where it should (its placement
    // verified in standard mode, shown in compatibility mode), the log says
    // how long the start took; scripts/measure-start-latency reads it.
    const auto logFirstPlacement = [this]() {
        const OmbryBackdropStatus status = controller_->backdropStatus();
        // Logged once per host: a backdrop that is lost and placed again later adds no second
        // line, which would spoil the measured start time.
        if (!placementLogged_ && (status == OmbryBackdropStatus::active ||
                                  status == OmbryBackdropStatus::compatibility)) {
            placementLogged_ = true;
            std::fprintf(stderr, "[OMBRY] Backdrop placed %lld ms after the process started (%s)\n",
                         static_cast<long long>(ProcessClock::msSinceStart()),
                         status == OmbryBackdropStatus::active
                             ? "standard: below the locked window, verified"
                             : "compatibility: shown");
        }
    };
    // Connected before start() so that a status reached while the controller starts is not missed.
    // The direct call after start() covers a status that was already in place without a signal.
    QObject::connect(controller_.get(), &OmbryController::propertyChanged, controller_.get(),
                     [logFirstPlacement](OmbryControllerProperty key) {
                         if (key == OmbryControllerProperty::backdropStatus) {
                             logFirstPlacement();
                         }
                     });
    controller_->start();
    logFirstPlacement();
    std::fflush(stdout);
    // Any status other than applying counts as a result, including one that is no placement, so a
    // start that cannot place the backdrop settles as well.
    if (controller_->backdropStatus() != OmbryBackdropStatus::applying) {
        settle();
        return;
    }
    QObject::connect(controller_.get(), &OmbryController::propertyChanged, controller_.get(),
                     [this](OmbryControllerProperty key) {
                         if (key == OmbryControllerProperty::backdropStatus &&
                             controller_->backdropStatus() != OmbryBackdropStatus::applying) {
                             settle();
                         }
                     });
    // Settles even if the status stays at applying. The signal above and this timer may both fire;
    // hasSettled_ lets only the first through, and the controller as context cancels the timer
    // when it is destroyed.
    QTimer::singleShot(kSettleLimitMs, controller_.get(), [this] { settle(); });
}

void OmbryEngineHost::settle() {
    if (hasSettled_ || shutDown_) {
        return;
    }
    // Set before the calls below, so that a status change they cause cannot settle a second time.
    hasSettled_ = true;
    OmbryUpdateManager::shared().startIfConfigured();
    if (settled_) {
        settled_();
    }
}

void OmbryEngineHost::installSignalHandlers() {
    if (signalPipe[0] < 0) {
        // O_NONBLOCK matters at both ends: the signal handler must never wait on a full pipe, and
        // the reading loop below ends only because an empty pipe returns -1. O_CLOEXEC keeps the
        // pipe out of programs this process starts. If no pipe can be made, the signals keep the
        // handling they had.
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            return;
        }
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A closed terminal or session: leave as orderly as on `quit`.
    ::sigaction(SIGHUP, &action, nullptr);
    // A signal that arrives before the notifier exists is not lost, because its byte waits in the
    // pipe.
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, [this]() {
        char buffer[16];
        // Empties the pipe, or the notifier would fire again on every turn. With 20 bytes waiting,
        // the reads return 16, then 4, then -1, and all those signals lead to a single quit.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        quit(0);
    });
}

// Only asks the event loop to end and returns to the caller. The teardown itself is done by
// shutdown(), at the latest from the destructor.
void OmbryEngineHost::quit(int status) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->exit(status);
    }
}

// May be called repeatedly: start() calls it on failure and the destructor calls it again. The
// order matters. The exit handler and the shared pointer let go first, so neither can reach a
// controller being destroyed, and the backend goes last because the controller was built on its
// platform.
void OmbryEngineHost::shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    if (runningHost == this) {
        runningHost = nullptr;
    }
    // The shared pointer is cleared only while it still names this host's controller, so one
    // installed by someone else stays.
    if (controller_ && OmbryController::sharedIfInstalled() == controller_.get()) {
        OmbryController::setShared(nullptr);
    }
    // Written before the channel closes, so a status asked for during the teardown does not get
    // the last live text.
    if (statusCopy_) {
        statusCopy_->write(QStringLiteral("error: not running\n"));
    }
    controller_.reset();
    channel_.reset();
    signalNotifier_.reset();
    backend_.reset();
}

QString OmbryEngineHost::statusText(const OmbryController& controller,
                                    std::optional<OmbryGlassSource> glass,
                                    const std::optional<OmbrySetupProblem>& setupProblem,
                                    const QString& flatGlassReason) {
    QString text = rawValue(controller.backdropStatus()) + QLatin1Char('\n');
    // A window with id 42, process 900 and name Editor gives "42 900 Editor". The name is filled
    // in last, so a "%1" inside a title is not taken for a place to fill.
    if (const std::optional<OmbryWindowChoice>& window = controller.pinnedWindow()) {
        // One line whatever the title holds, and nothing the terminal obeys.
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(window->id)
                    .arg(window->pid)
                    .arg(OmbryTerminalText::printable(window->displayName()));
    } else {
        // The dash holds the second line, so the key=value lines start at the third whether or not
        // a window is locked.
        text += QStringLiteral("-\n");
    }
    text += QStringLiteral("hotkeyAvailable=%1\n").arg(boolText(controller.hotkeyAvailable()));
    text += QStringLiteral("enabled=%1\n").arg(boolText(controller.isEnabled()));
    if (glass) {
        text += QStringLiteral("glass=%1\n").arg(rawValue(*glass));
        // The reason is given only for flat glass and only when there is one; a reader must not
        // expect the line after every "glass=".
        if (*glass == OmbryGlassSource::flat && !flatGlassReason.isEmpty()) {
            text += QStringLiteral("glassReason=%1\n")
                        .arg(OmbryTerminalText::printable(flatGlassReason));
        }
    }
    if (setupProblem) {
        text +=
            QStringLiteral("setup=%1\n").arg(OmbryTerminalText::printable(setupProblem->english()));
    }
    return text;
}

// Needs a controller, which both callers check first. Without a backend the glass and setup lines
// are left out.
QString OmbryEngineHost::currentStatus() {
    if (!backend_) {
        return statusText(*controller_);
    }
    const OverlayWindowPort& overlays = backend_->platform().overlays;
    return statusText(*controller_, overlays.glassSource(), backend_->setupProblem(),
                      overlays.flatGlassReason());
}

void OmbryEngineHost::updateStatusCopy() {
    if (!controller_ || !statusCopy_) {
        return;
    }
    statusCopy_->write(currentStatus());
}

QString OmbryEngineHost::answer(const QString& command) {
    const QString text = carryOut(command);
    // A status asked right after this answer says what the command did.
    updateStatusCopy();
    return text;
}

// Runs on the main thread and returns one text ending in a newline; failures start with "error:",
// which sendCommand() relies on. Quitting and opening windows are put off to the next turn of the
// event loop so that the answer is returned first, so their "ok" means accepted, not done.
// "toggle" acts at once.
QString OmbryEngineHost::carryOut(const QString& command) {
    if (!controller_) {
        return QStringLiteral("error: not running\n");
    }
    if (command == QLatin1String("status")) {
        return currentStatus();
    }
    if (command == QLatin1String("toggle")) {
        controller_->toggleEnabled();
        return QStringLiteral("ok\n");
    }
    if (command == QLatin1String("quit")) {
        QTimer::singleShot(0, QCoreApplication::instance(), [this]() { quit(0); });
        return QStringLiteral("ok\n");
    }
    if (command == QLatin1String("show-menu") || command == QLatin1String("activate")) {
        if (showMenu_) {
            QTimer::singleShot(0, QCoreApplication::instance(), [this]() {
                // Checked again because the callback may have been taken away between the answer
                // and this turn.
                if (showMenu_) {
                    showMenu_();
                }
            });
        }
        return QStringLiteral("ok\n");
    }
    // "show-settings 2" yields the index 2, which is captured by value because the optional is
    // gone when the timer fires.
    if (const std::optional<int> section = OmbryCommandLine::showSettingsSection(command)) {
        if (showSettings_) {
            QTimer::singleShot(0, QCoreApplication::instance(), [this, index = *section]() {
                if (showSettings_) {
                    showSettings_(index);
                }
            });
        }
        return QStringLiteral("ok\n");
    }
    return QStringLiteral("error: unknown command\n");
}

// Runs in the calling process and turns the outcome into its exit status: 3 when the instance was
// found but silent, 1 for any other failure to send or for a reply starting with "error:", and 0
// otherwise.
int OmbryEngineHost::sendCommand(const QString& command) {
    QString error;
    OmbryInstanceChannel::SendFailure failure{};
    const std::optional<QString> reply =
        OmbryInstanceChannel::send(command, &error, 10000, &failure);
    if (!reply) {
        std::fprintf(stderr, "[OMBRY] %s\n", qUtf8Printable(error));
        return failure == OmbryInstanceChannel::SendFailure::noAnswer
                   ? OmbryCommandLineSyntax::exitNoAnswer
                   : OmbryCommandLineSyntax::exitFailure;
    }
    // The answer comes from another process: it is filtered like any text
    // from outside before it reaches the terminal.
    std::fputs(OmbryTerminalText::printableLines(*reply).toUtf8().constData(), stdout);
    return reply->startsWith(QLatin1String("error:")) ? 1 : 0;
}

// Uses a backend of its own and neither the channel nor a controller, so it works with or without
// a running instance. The backend has to live until the list is read, because the locator works on
// its platform.
int OmbryEngineHost::printWindows(const BackendFactory& factory) {
    QString error;
    std::unique_ptr<OmbryPlatformBackend> backend = factory(&error);
    if (!backend) {
        std::fprintf(stderr, "[OMBRY] %s\n", qUtf8Printable(error));
        return 1;
    }
    const OmbryPlatform platform = backend->platform();
    const QList<OmbryWindowChoice> choices = FrontWindowLocator(platform).focusChoices();
    for (const OmbryWindowChoice& choice : choices) {
        // Sizes are rounded to whole numbers, so 799.6 × 600 is printed as 800×600. The name comes
        // last and is made printable first.
        std::printf("%lld\t%d\t%.0f×%.0f\t%s\n", static_cast<long long>(choice.id), choice.pid,
                    choice.width, choice.height,
                    qUtf8Printable(OmbryTerminalText::printable(choice.displayName())));
    }
    // The explanation goes to stderr, so a script reading stdout sees an empty list, and having no
    // windows still counts as success.
    if (choices.isEmpty()) {
        std::fprintf(stderr, "[OMBRY] No window can be locked now: windows must be ordinary "
                             "windows of at least 160 × 110 of an application in the task bar, "
                             "on the current desktop, not minimised.\n");
    }
    return 0;
}
