/*
 * Builds the KWin backend and keeps its parts informed while it runs. The script's reports reach
 * the bridge, the layout cache reads them from there, and the cache's change handler passes each
 * new layout to the workspace, the window list and the overlays. Activations take a shorter way,
 * from the bridge to the backdrop with that number. Whether glass is blurred follows what the
 * Wayland connection offers, and a flag remembers if the effect has to be unloaded at the end.
 */
#include "platform/wayland/KWinDesktop.h"

#include "platform/QtScheduler.h"
#include "platform/desktop/SyslogLog.h"
#include "platform/desktop/XdgAutostartLoginItem.h"
#include "platform/wayland/KGlobalAccelHotKey.h"
#include "platform/wayland/KWinBackdropWindow.h"
#include "platform/wayland/KWinScript.h"
#include "platform/wayland/KWinScriptBridge.h"
#include "platform/wayland/KWinToolkitWindows.h"
#include "platform/wayland/KWinWindowRule.h"
#include "platform/wayland/SwayAccessibility.h"
#include "platform/wayland/SwayDesktop.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/SwayScreens.h"
#include "platform/wayland/SwayWindowList.h"
#include "platform/wayland/SwayWorkspace.h"
#include "platform/wayland/WaylandBell.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandOverlayWindows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {
/// How long the script may take to send its first report.
constexpr int kFirstReportMs = 5000;

QString blurOffReason() {
    return QStringLiteral("KWin's blur effect is off (System Settings, Desktop Effects, Blur)");
}

/// Whether KWin has one of its effects loaded now; nothing when it does not
/// say.
std::optional<bool> effectLoaded(const QString& effect) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Effects"),
        QStringLiteral("org.kde.kwin.Effects"), QStringLiteral("isEffectLoaded"));
    message.setArguments({effect});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 3000);
    // A call that runs out of its 3000 ms comes back as an error message, so a silent KWin gives
    // nothing instead of "not loaded". setUpBlur() waits only on a definite no.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply.arguments().first().toBool();
}

/// Loads or unloads one of KWin's effects for the running session only
/// (its configuration is not touched); whether KWin says it did.
bool switchEffect(const char* method, const QString& effect) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Effects"),
        QStringLiteral("org.kde.kwin.Effects"), QString::fromLatin1(method));
    message.setArguments({effect});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 3000);
    // An error and a reply without a value both count as false.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}
} // namespace

KWinDesktop::~KWinDesktop() {
    // KWin first stops calling us, then the surfaces go before their
    // connection.
    hotKey_.reset();
    script_.reset();
    wayland_->setOutputsChanged({});
    overlays_.reset();
    rule_.reset();
    // Only an effect this run loaded is unloaded; one that was on before stays on.
    if (blurLoadedByUs_) {
        switchEffect("unloadEffect", QStringLiteral("blur"));
    }
    workspace_.reset();
    // The cache reads reports through a bare pointer to the bridge, so it goes before bridge_.
    layout_.reset();
    bridge_.reset();
    toolkitWindows_.reset();
    wayland_.reset();
}

ToolkitWindowPort* KWinDesktop::toolkitWindows() {
    return toolkitWindows_.get();
}

OmbryPlatform KWinDesktop::platform() {
    // Dereferences the ports without a check, so it may be called only on a desktop that
    // makeKWinPlatform() returned.
    return OmbryPlatform{*windowList_, *screens_,   *workspace_, *accessibility_, *overlays_,
                         *hotKey_,     *loginItem_, *bell_,      *log_,           *scheduler_};
}

bool KWinDesktop::environmentSaysKWin() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return false;
    }
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The variable is a colon-separated list and whole entries are compared: "ubuntu:KDE" and
    // "kde" match, "KDE-test" does not. Any non-empty KDE_FULL_SESSION is enough by itself.
    return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive) ||
           !qEnvironmentVariableIsEmpty("KDE_FULL_SESSION");
}

bool KWinDesktop::kwinOnSessionBus() {
    // KWin runs on X11 as well, so its answer on the bus does not prove a Wayland session. Without
    // WAYLAND_DISPLAY the bus is not asked.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           KWinScript::kwinOnBus(QDBusConnection::sessionBus());
}

bool KWinDesktop::displayLost() {
    return lost_ || wayland_->hasError();
}

void KWinDesktop::startEvents(std::function<void()> onLost) {
    onLost_ = std::move(onLost);
    wayland_->startEvents([this]() {
        // The loss is logged and passed on once, however often the connection calls back.
        if (!lost_) {
            log_->log(
                QStringLiteral("[OMBRY] Wayland session ended: the Wayland connection broke"));
            // Set before onLost_ runs, so displayLost() is already true inside that handler.
            lost_ = true;
            if (onLost_) {
                onLost_();
            }
        }
    });
    layout_->refresh();
}

void KWinDesktop::setUpBlur() {
    const std::optional<bool> loaded =
        wayland_->offersBlur() ? effectLoaded(QStringLiteral("blur")) : std::nullopt;
    if (loaded && !*loaded) {
        // Unloaded a moment ago: KWin takes the request away about a second
        // after the effect (start-up only).
        QElapsedTimer clock;
        clock.start();
        // Each round trip lets the withdrawal arrive. The wait ends when the offer is gone, after
        // 2500 ms (about 50 rounds of 50 ms), or when the connection fails.
        while (wayland_->offersBlur() && clock.elapsed() < 2500 && wayland_->roundtrip()) {
            QThread::msleep(50);
        }
    }
    // Reached with the offer still standing when the effect is loaded, when KWin did not say, or
    // when the wait ran out: in each case the offer is taken at its word.
    if (wayland_->offersBlur()) {
        return;
    }
    const QString kwinrc = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/kwinrc");
    // Only the exact text "true" under [Plugins] counts. A missing key reads as an empty string,
    // so the effect is then left alone and the glass is flat.
    const bool userWantsBlur = QSettings(kwinrc, QSettings::IniFormat)
                                   .value(QStringLiteral("Plugins/blurEnabled"))
                                   .toString() == QLatin1String("true");
    // The order of the conditions matters: the effect is loaded, the round trip brings in the
    // offer that follows, and only then does offersBlur() tell the new state.
    if (userWantsBlur && switchEffect("loadEffect", QStringLiteral("blur")) &&
        wayland_->roundtrip() && wayland_->offersBlur()) {
        blurLoadedByUs_ = true;
        return;
    }
    overlays_->setFlatReason(userWantsBlur ? QStringLiteral("KWin could not load its blur effect")
                                           : blurOffReason());
}

void KWinDesktop::blurChanged() {
    if (!wayland_->offersBlur()) {
        overlays_->setFlatReason(blurOffReason());
    }
    overlays_->blurChanged();
    // Hidden backdrops are told too, since a window leaves this list only when it is destroyed.
    for (KWinBackdropWindow* window : std::as_const(*backdrops_)) {
        window->blurChanged();
    }
}

void KWinDesktop::backdropActivated(qint64 number) {
    // The rule keeps the backdrop from taking the focus when the pointer
    // clicks it, but KWin still activates it when asked (by a script, say):
    // a click all the same, which restores the lock.
    const QList<KWinBackdropWindow*> live = *backdrops_; // a handler may close windows
    for (KWinBackdropWindow* window : live) {
        // contains() has to come first. If the handler of one window destroyed another, the copy
        // still holds that pointer, and only the live list shows that it must not be followed.
        if (backdrops_->contains(window) && window->windowNumber() == number &&
            window->isVisible()) {
            window->clicked(QStringLiteral("KWin activated it"));
        }
    }
}

void KWinDesktop::layoutChanged(const SwayLayout& before, const SwayLayout& after) {
    workspace_->layoutChanged(before, after);
    windowList_->layoutChanged();
    // Null at both ends of the desktop's life: the layout's change handler is set before the
    // overlays are made, and the destructor drops them before the layout.
    if (overlays_) {
        overlays_->layoutChanged();
    }
}

// The steps build on each other: the bridge is on the bus before the script that reports to it is
// loaded, and the first report is in before the ports that read the layout are made. Failure gives
// null, and fail() writes its reason only when the caller passed a place for it.
std::unique_ptr<KWinDesktop> makeKWinPlatform(QString* error) {
    auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!KWinScript::kwinOnBus(bus)) {
        return fail(QStringLiteral("KWin does not answer on the session bus (org.kde.KWin)."));
    }
    std::unique_ptr<KWinDesktop> desktop(new KWinDesktop());
    desktop->scheduler_ = std::make_unique<QtScheduler>();
    desktop->log_ = std::make_unique<SyslogLog>();
    desktop->wayland_ = WaylandConnection::open(error);
    if (!desktop->wayland_) {
        return nullptr;
    }
    desktop->bridge_ = std::make_unique<KWinScriptBridge>(bus);
    if (!desktop->bridge_->publish()) {
        return fail(QStringLiteral("Cannot put the KWin bridge on the session bus."));
    }
    desktop->script_ = std::make_unique<KWinScript>(bus);
    QString why;
    // The script is given this connection's unique bus name (":1.42", say) and a newly made token
    // along with it.
    if (!desktop->script_->load(bus.baseService(), desktop->bridge_->renewToken(), &why)) {
        return fail(why);
    }
    // Loading alone does not show that the script works; its first report does, and the layout
    // cache is filled from it. This blocks start-up for at most 5000 ms.
    if (!desktop->bridge_->waitForReport(kFirstReportMs)) {
        return fail(QStringLiteral("KWin ran our script but it did not report within %1 ms.")
                        .arg(kFirstReportMs));
    }
    KWinScriptBridge* bridge = desktop->bridge_.get();
    desktop->layout_ = std::make_unique<SwayLayoutCache>([bridge]() { return bridge->latest(); },
                                                         *desktop->scheduler_);
    // Takes in the report just waited for, so the ports made below start from a filled cache.
    // Later reports come through the handler set next.
    desktop->layout_->loadNow();
    desktop->bridge_->setReportHandler([layout = desktop->layout_.get()]() { layout->refresh(); });
    desktop->screens_ = std::make_unique<SwayScreens>(*desktop->layout_);
    desktop->windowList_ = std::make_unique<SwayWindowList>(*desktop->layout_);
    // The script reports every change: nothing needs to be asked for.
    desktop->windowList_->announceChanges(*desktop->scheduler_);
    desktop->workspace_ =
        std::make_unique<SwayWorkspace>(*desktop->layout_, *bridge, *desktop->scheduler_);
    // The handlers capture the bare pointer because the unique_ptr is moved out to the caller,
    // while the object it owns stays at the same address.
    desktop->layout_->setChangeHandler(
        [raw = desktop.get()](const SwayLayout& before, const SwayLayout& after) {
            raw->layoutChanged(before, after);
        });
    desktop->accessibility_ = std::make_unique<SwayAccessibility>(*desktop->layout_, *bridge);
    desktop->overlays_ = std::make_unique<WaylandOverlayWindows>(*desktop->wayland_,
                                                                 *desktop->layout_, *desktop->log_);
    // The script reports every move as it happens: the hole can follow at
    // the compositor's frame rate instead of every other frame.
    desktop->overlays_->setFollowInterval(1.0 / 60.0);
    desktop->rule_ = std::make_unique<KWinWindowRule>(bus);
    desktop->overlays_->setStationaryFactory(
        [raw = desktop.get()](const QRectF& frame, const QString& title, qint64 number) {
            // The rule first, so that KWin applies it when the window maps.
            QRect place = frame.toRect();
            if (const std::optional<SwayLayout> layout = raw->layout_->snapshot()) {
                if (const std::optional<SwayOutput> primary = layout->primaryOutput()) {
                    // The frame counts y upwards from the primary output's bottom edge, KWin
                    // downwards from the layout's top. QRect::bottom() is top + height - 1, hence
                    // the + 1. With a 1920x1080 primary at (0, 0), a 2560x1440 frame at (1920,
                    // -360) gets y = 1079 + 1 + 360 - 1440 = 0, so it is placed at (1920, 0).
                    place.moveTo(primary->rect.x() + place.x(),
                                 primary->rect.bottom() + 1 - place.y() - place.height());
                }
            }
            raw->rule_->install(title, place);
            // The window keeps the unflipped frame, which is what its frame() returns; only the
            // rule gets the flipped rectangle.
            return std::make_unique<KWinBackdropWindow>(*raw->wayland_, *raw->bridge_, *raw->log_,
                                                        frame, place.size(), title, number,
                                                        raw->backdrops_);
        });
    desktop->bridge_->setActivationHandler(
        [raw = desktop.get()](qint64 number) { raw->backdropActivated(number); });
    desktop->overlays_->setStackingSource([raw = desktop.get()]() -> std::optional<QList<qint64>> {
        // The script's latest report, which lists the windows front to back.
        const std::optional<SwayLayout> layout = raw->bridge_->latest();
        if (!layout) {
            // Nothing means the order is unknown, which differs from an empty list, where no
            // window is visible.
            return std::nullopt;
        }
        QList<qint64> order;
        for (const SwayWindow& w : layout->windows) {
            // Hidden windows are skipped and the order is kept: 7, 3 (hidden), 9 gives 7, 9.
            if (w.visible) {
                order.append(w.id);
            }
        }
        return order;
    });
    // A monitor plugged in while we run: the script reports the output,
    // the engine makes its backdrop, and its wl_output may come only
    // afterwards; one unplugged may go before the report says so.
    desktop->wayland_->setOutputsChanged(
        [overlays = desktop->overlays_.get()]() { overlays->followOutputs(); });
    // Needs overlays_, which is told why the glass is flat. It runs before the blur handler is
    // set, so changes that arrive during its own round trips do not call blurChanged().
    desktop->setUpBlur();
    desktop->wayland_->setBlurChangedHandler([raw = desktop.get()]() { raw->blurChanged(); });
    desktop->hotKey_ = std::make_unique<KGlobalAccelHotKey>(bus, *desktop->log_);
    desktop->toolkitWindows_ =
        std::make_unique<KWinToolkitWindows>(*desktop->bridge_, *desktop->layout_);
    desktop->loginItem_ = std::make_unique<XdgAutostartLoginItem>();
    desktop->bell_ = std::make_unique<WaylandBell>();
    return desktop;
}
