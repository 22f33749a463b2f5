// Entry point of ulvenor-ombry. Command-line probes that need no display are
// answered first; the commands for a running instance go over its socket;
// without arguments the engine starts.
#include "app/core/OmbryCommandLine.h"
#include "app/core/OmbryEngineHost.h"
#include "engine/OmbryController.h"
#if HAVE_OMBRY_X11
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11EarlyWindowRead.h"
#include "platform/x11/X11QueryConnection.h"
#endif
#if HAVE_OMBRY_WAYLAND
#include "platform/wayland/GnomeDesktop.h"
#include "platform/wayland/KWinDesktop.h"
#include "platform/wayland/SwayDesktop.h"
#endif
#if HAVE_OMBRY_UI
#include "app/OmbryTrayApplication.h"
#include "app/OmbryTrayMessages.h"
#include "app/OmbryUpdaterSetup.h"
#include "app/SettingsWindowManager.h"

#include <QApplication>
#include <QIcon>
#endif

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

/// Set once the sway backend was chosen: the backdrop can only float there
/// (KWin keeps a window of ours below another's through our script).
bool swayChosen = false;

/// Whether this session is Wayland (a Wayland backend is then tried first).
bool waylandSession() {
#if HAVE_OMBRY_WAYLAND
    return SwayDesktop::environmentOffersSway() || KWinDesktop::environmentSaysKWin() ||
           GnomeDesktop::environmentOffersGnome();
#else
    return false;
#endif
}

#if HAVE_OMBRY_X11
/// The first read of the windows, begun before the toolkit loads so that the
/// two overlap; nothing under Wayland or without a display.
using EarlyWindowRead = std::shared_ptr<X11EarlyWindowRead>;

EarlyWindowRead startEarlyWindowRead() {
    if (waylandSession() || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return nullptr;
    }
    return std::make_shared<X11EarlyWindowRead>();
}
#else
using EarlyWindowRead = std::nullptr_t;

EarlyWindowRead startEarlyWindowRead() {
    return nullptr;
}
#endif

#if HAVE_OMBRY_WAYLAND
/// The Wayland backend for this session, saying in the log which one and
/// why: KWin's when the session names KDE or KWin answers on the session
/// bus, sway's when SWAYSOCK is set. Nothing, with why empty, when the
/// session is not one of these (X11 is used as before); nothing with the
/// reason in why when the chosen backend cannot start.
std::unique_ptr<OmbryPlatformBackend> makeWaylandBackend(QString* why) {
    const bool saysKWin = KWinDesktop::environmentSaysKWin();
    const bool offersSway = SwayDesktop::environmentOffersSway();
    if (saysKWin || (!offersSway && KWinDesktop::kwinOnSessionBus())) {
        std::fprintf(stderr, "[OMBRY] Wayland backend: KWin (%s)\n",
                     saysKWin ? "XDG_CURRENT_DESKTOP names KDE"
                              : "org.kde.KWin answers on the session bus");
        return makeKWinPlatform(why);
    }
    if (offersSway) {
        std::fprintf(stderr, "[OMBRY] Wayland backend: sway (SWAYSOCK is set)\n");
        return makeSwayPlatform(why);
    }
    return nullptr;
}
#endif

OmbryEngineHost::BackendFactory platformFactory(EarlyWindowRead earlyRead = nullptr) {
    return [earlyRead](QString* error) -> std::unique_ptr<OmbryPlatformBackend> {
#if HAVE_OMBRY_WAYLAND
        // GNOME Shell through our extension; never X11 through Xwayland,
        // which would see only a part of the windows.
        if (GnomeDesktop::environmentOffersGnome() && !SwayDesktop::environmentOffersSway()) {
            std::fprintf(
                stderr, "[OMBRY] Wayland backend: GNOME Shell (XDG_CURRENT_DESKTOP names GNOME)\n");
            return makeGnomePlatform(error);
        }
        QString why;
        if (std::unique_ptr<OmbryPlatformBackend> desktop = makeWaylandBackend(&why)) {
            swayChosen = dynamic_cast<SwayDesktop*>(desktop.get()) != nullptr;
            return desktop;
        }
        if (!why.isEmpty()) {
            std::fprintf(stderr, "[OMBRY] Wayland backend unavailable: %s\n", qUtf8Printable(why));
            if (qEnvironmentVariableIsEmpty("DISPLAY")) {
                if (error != nullptr) {
                    *error = why;
                }
                return nullptr;
            }
            std::fprintf(stderr, "[OMBRY] Falling back to X11 through DISPLAY=%s\n",
                         qgetenv("DISPLAY").constData());
        }
#endif
#if HAVE_OMBRY_X11
        return makeX11Platform(error, earlyRead ? earlyRead->take() : nullptr);
#else
        if (error != nullptr) {
            *error = QStringLiteral("This build has no window-system backend.");
        }
        return nullptr;
#endif
    };
}

#if HAVE_OMBRY_X11 && HAVE_OMBRY_UI
/// Whether the X display Qt will use can be opened; prints why not.
bool displayReachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true; // another platform plugin (offscreen, in tests)
    }
    QString error;
    if (!X11Connection::open(QByteArray(), &error)) {
        std::fprintf(stderr, "[OMBRY] %s\n", qUtf8Printable(error));
        return false;
    }
    return true;
}
#endif

/// On Wayland no client may stack a window below another client's, so the
/// stationary backdrop cannot exist: the floating one is the only mode.
void forceCompatibilityOnWayland(OmbryEngineHost& host) {
    if (swayChosen && host.controller() != nullptr && !host.controller()->compatibilityMode()) {
        std::fprintf(stderr, "[OMBRY] Wayland: the backdrop floats above the windows "
                             "(compatibility mode); the stationary mode is not available.\n");
        host.controller()->setCompatibilityMode(true);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    const OmbryCommandLineSyntax::Invocation invocation = OmbryCommandLineSyntax::parse(args);
    if (invocation.kind == OmbryCommandLineSyntax::Invocation::Kind::error) {
        return OmbryCommandLine::reportUsageError(invocation.error);
    }
    if (invocation.kind == OmbryCommandLineSyntax::Invocation::Kind::run) {
        const OmbryCommandLineSyntax::Entry& entry = *invocation.entry;
        if (const std::optional<int> status = OmbryCommandLine::runProbe(entry)) {
            return *status;
        }
        if (entry.action == OmbryCommandLineSyntax::Action::listWindows) {
            QCoreApplication app(argc, argv);
            return OmbryEngineHost::printWindows(platformFactory());
        }
        return OmbryEngineHost::sendCommand(OmbryCommandLine::instanceCommand(invocation));
    }

#if HAVE_OMBRY_UI
    // The tray application: the engine plus the tray icon and the panel.
    if (waylandSession()) {
        // The interface on the compositor itself (X11 through Xwayland only
        // when Qt's Wayland plugin is missing).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "wayland;xcb");
        }
    } else {
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            std::fprintf(stderr, "[OMBRY] No X display: DISPLAY is not set.\n");
            return 1;
        }
#if HAVE_OMBRY_X11
        // Qt's X11 plugin aborts the process when the display cannot be
        // reached; say so plainly instead.
        if (!displayReachable()) {
            return 1;
        }
#endif
    }
    const EarlyWindowRead earlyRead = startEarlyWindowRead();
    ombryInstallTrayMessageHandler();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ulvenor-ombry"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match our windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ulvenor.ombry"));
    // Before the engine starts: it asks the update manager to begin its checks.
    ombryInstallNetworkUpdater();
    OmbryEngineHost host(platformFactory(earlyRead));
    if (const std::optional<int> status = host.start()) {
        return *status;
    }
    OmbryEngineHost::setLostDisplayMessage(ombryLostDisplayMessage(waylandSession()));
    forceCompatibilityOnWayland(host);
    // The engine starts just before the event loop; the tray icon and its
    // panel (fonts, glass, a hundred widgets, the window icon) are built once
    // the backdrop stands, so that they neither delay it nor compete with the
    // window manager placing it.
    std::unique_ptr<OmbryTrayApplication> tray;
    const auto buildTray = [&tray, &host] {
        if (tray) {
            return;
        }
        QApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral("com.ulvenor.ombry"), QIcon(QStringLiteral(":/images/OmbryBrand.svg"))));
        tray = std::make_unique<OmbryTrayApplication>([&host] { host.quit(0); },
                                                      host.backendToolkitWindows());
    };
    host.setSettledHandler(buildTray);
    // Asked for before the engine settled: built at once.
    host.setShowMenuHandler([&tray, buildTray] {
        buildTray();
        tray->showMenu();
    });
    host.setShowSettingsHandler([](int section) { SettingsWindowManager::shared().show(section); });
    // The backdrop first: exec() would connect the accessibility bridge
    // before its first turn.
    host.startEngine();
    const int status = app.exec();
    host.setShowMenuHandler({});
    host.setShowSettingsHandler({});
    tray.reset();
    host.shutdown();
    return status;
#else
    const EarlyWindowRead earlyRead = startEarlyWindowRead();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ulvenor-ombry"));
    OmbryEngineHost host(platformFactory(earlyRead));
    if (const std::optional<int> status = host.start()) {
        return *status;
    }
    forceCompatibilityOnWayland(host);
    const int status = app.exec();
    host.shutdown();
    return status;
#endif
}
