/*
 * Builds and ties together the sway backend: makeSwayPlatform creates the parts in dependency
 * order and platform() hands them out as ports. An IPC event or a wl_output change asks the layout
 * cache for a fresh tree; when the tree differs, layoutChanged tells the workspace and the
 * backdrops. Loss can be reported by the event stream or the Wayland connection, and onLost runs
 * once whichever comes first. The build order matters because later parts hold references to
 * earlier ones, and the destructor takes the dependent ones down first.
 */
#include "platform/wayland/SwayDesktop.h"

#include "platform/QtScheduler.h"
#include "platform/desktop/SyslogLog.h"
#include "platform/desktop/XdgAutostartLoginItem.h"
#include "platform/wayland/CompositorHotKey.h"
#include "platform/wayland/SwayAccessibility.h"
#include "platform/wayland/SwayEventStream.h"
#include "platform/wayland/SwayIpcClient.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/SwayScreens.h"
#include "platform/wayland/SwayToolkitWindows.h"
#include "platform/wayland/SwayWindowList.h"
#include "platform/wayland/SwayWorkspace.h"
#include "platform/wayland/WaylandBell.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandOverlayWindows.h"

SwayDesktop::~SwayDesktop() {
    // Surfaces before the connection they live on; the event stream and
    // the placement worker before the cache they refresh.
    toolkitWindows_.reset();
    overlays_.reset();
    events_.reset();
    workspace_.reset();
    // The IPC client and the scheduler, which the cache refers to, are declared earlier and so are
    // destroyed after this body.
    layout_.reset();
    wayland_.reset();
}

OmbryPlatform SwayDesktop::platform() {
    // Every pointer is dereferenced unchecked, so this needs a desktop that makeSwayPlatform built
    // to the end; the references last as long as the desktop.
    return OmbryPlatform{*windowList_, *screens_,   *workspace_, *accessibility_, *overlays_,
                         *hotKey_,     *loginItem_, *bell_,      *log_,           *scheduler_};
}

bool SwayDesktop::environmentOffersSway() {
    // A variable set to an empty string counts as unset.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

bool SwayDesktop::displayLost() {
    // The connection is asked directly as well, so an error shows here even before the loss
    // callback has run.
    return lost_ || wayland_->hasError();
}

void SwayDesktop::startEvents(std::function<void()> onLost) {
    onLost_ = std::move(onLost);
    auto lose = [this](const QString& reason) {
        // Several sources hold a copy of this lambda; the flag lets only the first reason through.
        // It is set before onLost_ runs, so displayLost() is already true inside that callback.
        if (!lost_) {
            log_->log(QStringLiteral("[OMBRY] Wayland session ended: %1").arg(reason));
            lost_ = true;
            if (onLost_) {
                onLost_();
            }
        }
    };
    // Type and payload are ignored: any event means reading the whole tree again, and refresh()
    // folds a burst of them together.
    events_ = std::make_unique<SwayEventStream>(
        [this](quint32, const QByteArray&) { layout_->refresh(); }, lose);
    QString error;
    if (!events_->start(ipc_->socketPath(), &error)) {
        log_->log(QStringLiteral("[OMBRY] %1").arg(error));
        // Posted, so that onLost runs from the event loop and not inside the caller's
        // startEvents().
        scheduler_->post([lose, error]() { lose(error); });
    }
    wayland_->startEvents([lose]() { lose(QStringLiteral("the Wayland connection broke")); });
    // Whatever changed between the first read and the subscription.
    layout_->refresh();
}

ToolkitWindowPort* SwayDesktop::toolkitWindows() {
    return toolkitWindows_.get();
}

void SwayDesktop::layoutChanged(const SwayLayout& before, const SwayLayout& after) {
    workspace_->layoutChanged(before, after);
    // Our panel and settings window float: tiled, the compositor would
    // squeeze the locked window to make room for them.
    const qint32 self = workspace_->currentProcessIdentifier();
    for (const SwayWindow& w : after.windows) {
        // Only a window absent from the previous snapshot is floated, so one the user tiles later
        // stays tiled. If window 12 is ours, tiled and new, it gets "[con_id=12] floating enable";
        // in the next snapshot it is already in before and is left alone.
        if (w.pid == self && !w.floating && !w.scratchpad && !before.window(w.id)) {
            // runCommand blocks until sway answers, so it goes to the workspace's queue and not to
            // this main-thread handler.
            workspace_->enqueue([ipc = ipc_.get(), id = w.id]() {
                ipc->runCommand(QStringLiteral("[con_id=%1] floating enable").arg(id));
            });
        }
    }
    // The change handler is installed before the backdrops are made, and the destructor drops them
    // while the cache still lives.
    if (overlays_) {
        overlays_->layoutChanged();
    }
}

std::unique_ptr<SwayDesktop> makeSwayPlatform(QString* error) {
    if (!SwayDesktop::environmentOffersSway()) {
        if (error != nullptr) {
            *error = QStringLiteral("No sway session: WAYLAND_DISPLAY or SWAYSOCK is not set.");
        }
        return nullptr;
    }
    // The constructor is private and open to this friend only, which std::make_unique is not.
    std::unique_ptr<SwayDesktop> desktop(new SwayDesktop());
    desktop->scheduler_ = std::make_unique<QtScheduler>();
    desktop->log_ = std::make_unique<SyslogLog>();
    desktop->ipc_ = std::make_unique<SwayIpcClient>(qEnvironmentVariable("SWAYSOCK"));
    desktop->layout_ = std::make_unique<SwayLayoutCache>(*desktop->ipc_, *desktop->scheduler_);
    // This first read also proves that the socket answers, and gives the parts built below a
    // snapshot to start from.
    if (!desktop->layout_->loadNow()) {
        if (error != nullptr) {
            *error = QStringLiteral("The compositor's IPC at %1 does not answer get_tree.")
                         .arg(desktop->ipc_->socketPath());
        }
        return nullptr;
    }
    desktop->wayland_ = WaylandConnection::open(error);
    if (!desktop->wayland_) {
        return nullptr;
    }
    // A plugged-in output brings a workspace event, but an output given a
    // new mode or position brings none on the subscription this backend
    // keeps (asking for output events there made sway refuse the whole
    // subscription); its wl_output events tell.
    // A wl_output that comes after the backdrops were made gets its own.
    desktop->wayland_->setOutputsChanged([raw = desktop.get()]() {
        raw->layout_->refresh();
        if (raw->overlays_) {
            raw->overlays_->followOutputs();
        }
    });
    desktop->screens_ = std::make_unique<SwayScreens>(*desktop->layout_);
    desktop->windowList_ = std::make_unique<SwayWindowList>(*desktop->layout_);
    desktop->workspace_ =
        std::make_unique<SwayWorkspace>(*desktop->layout_, *desktop->ipc_, *desktop->scheduler_);
    // Set only once workspace_ exists, since layoutChanged uses it unchecked. The raw pointer
    // stays good after the return, because moving the unique_ptr does not move the desktop.
    desktop->layout_->setChangeHandler(
        [raw = desktop.get()](const SwayLayout& before, const SwayLayout& after) {
            raw->layoutChanged(before, after);
        });
    desktop->accessibility_ =
        std::make_unique<SwayAccessibility>(*desktop->layout_, *desktop->ipc_);
    desktop->overlays_ = std::make_unique<WaylandOverlayWindows>(*desktop->wayland_,
                                                                 *desktop->layout_, *desktop->log_);
    desktop->hotKey_ = std::make_unique<CompositorHotKey>(*desktop->log_);
    desktop->loginItem_ = std::make_unique<XdgAutostartLoginItem>();
    desktop->bell_ = std::make_unique<WaylandBell>();
    // Given the socket path and not ipc_, it opens its own connection, so its retries do not hold
    // up other commands.
    desktop->toolkitWindows_ = std::make_unique<SwayToolkitWindows>(
        qEnvironmentVariable("SWAYSOCK"),
        [scheduler = desktop->scheduler_.get(), layout = desktop->layout_.get()]() {
            // The callback runs on the placement worker, while refresh() belongs to the main
            // thread.
            scheduler->post([layout]() { layout->refresh(); });
        });
    return desktop;
}
