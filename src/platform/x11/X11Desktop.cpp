#include "platform/x11/X11Desktop.h"

#include "platform/QtScheduler.h"
#include "platform/desktop/SyslogLog.h"
#include "platform/desktop/XdgAutostartLoginItem.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Bell.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11HotKey.h"
#include "platform/x11/X11OverlayWindows.h"
#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11Screens.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowList.h"
#include "platform/x11/X11Workspace.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cstdlib>

X11Desktop::~X11Desktop() {
    // Windows and grabs go before the connections they live on.
    queryNotifier_.reset();
    hotKey_.reset();
    overlays_.reset();
    accessibility_.reset();
    workspace_.reset();
    windowList_.reset();
    screens_.reset();
    query_.reset();
    main_.reset();
}

OmbryPlatform X11Desktop::platform() {
    return OmbryPlatform{*windowList_, *screens_,   *workspace_, *accessibility_, *overlays_,
                         *hotKey_,     *loginItem_, *bell_,      *log_,           *scheduler_};
}

bool X11Desktop::displayLost() {
    if (!main_->hasError()) {
        xcb_connection_t* c = main_->get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    return main_->hasError();
}

void X11Desktop::startEvents(std::function<void()> onLost) {
    main_->startEventPump(std::move(onLost));
    // The query connection receives the change events the window list
    // selects; when the list is not asked for a while (at rest the monitor
    // sleeps), they are absorbed here, which announces them, instead of
    // piling up in the server. On the window list's worker: the main thread
    // never waits for the connection while the worker reads on it. The
    // notifier sleeps until they are taken.
    queryNotifier_ =
        std::make_unique<QSocketNotifier>(query_->fileDescriptor(), QSocketNotifier::Read);
    QObject::connect(queryNotifier_.get(), &QSocketNotifier::activated, queryNotifier_.get(),
                     [this]() {
                         queryNotifier_->setEnabled(false);
                         QPointer<QSocketNotifier> notifier(queryNotifier_.get());
                         windowList_->absorbEvents([notifier](bool working) {
                             // A closed socket stays readable: stop listening.
                             if (notifier && working) {
                                 notifier->setEnabled(true);
                             }
                         });
                     });
}

std::unique_ptr<X11Desktop> makeX11Platform(QString* error,
                                            std::unique_ptr<X11QueryConnection> query) {
    std::unique_ptr<X11Connection> main = X11Connection::open(QByteArray(), error);
    if (!main) {
        return nullptr;
    }
    if (query && query->lease()->hasError()) {
        query.reset();
    }
    if (!query) {
        std::unique_ptr<X11Connection> connection = X11Connection::open(QByteArray(), error);
        if (!connection) {
            return nullptr;
        }
        query = std::make_unique<X11QueryConnection>(std::move(connection));
    }
    std::unique_ptr<X11Desktop> desktop(new X11Desktop());
    desktop->scheduler_ = std::make_unique<QtScheduler>();
    desktop->main_ = std::move(main);
    desktop->query_ = std::move(query);
    desktop->state_ = std::make_unique<X11SharedState>();

    // Root events: property changes (client list, active window, work area)
    // and structure changes (root size without RandR).
    X11Connection& c = *desktop->main_;
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c.get(), c.root(), XCB_CW_EVENT_MASK, &rootMask);

    desktop->screens_ = std::make_unique<X11Screens>(c, *desktop->state_);
    desktop->windowList_ = std::make_unique<X11WindowList>(*desktop->query_, *desktop->state_,
                                                           desktop->scheduler_.get());
    desktop->workspace_ =
        std::make_unique<X11Workspace>(c, *desktop->query_, *desktop->state_, *desktop->scheduler_);
    desktop->screens_->setChangeHandler([workspace = desktop->workspace_.get()]() {
        workspace->notify(WorkspacePort::Event::didChangeScreenParameters);
    });
    desktop->accessibility_ =
        std::make_unique<X11Accessibility>(*desktop->query_, *desktop->state_);
    // The compatibility windows' level is read on a connection of its own:
    // its reads wait on the server and would hold the query connection.
    desktop->overlays_ = std::make_unique<X11OverlayWindows>(
        c, *desktop->state_, *desktop->scheduler_, X11Connection::open(QByteArray(), nullptr));
    // A compositor starting or stopping changes what the backdrop windows
    // must be made of: announced like a change of the screens, after which
    // the overlays are rebuilt.
    desktop->overlays_->setCompositorChangeHandler([workspace = desktop->workspace_.get()]() {
        workspace->notify(WorkspacePort::Event::didChangeScreenParameters);
    });
    // So does a window manager that replaces another: it manages the
    // backdrop windows anew and may honour other ordering requests.
    desktop->overlays_->setWindowManagerChangeHandler([workspace = desktop->workspace_.get()]() {
        workspace->notify(WorkspacePort::Event::didChangeScreenParameters);
    });
    desktop->hotKey_ = std::make_unique<X11HotKey>(c, *desktop->scheduler_);
    desktop->loginItem_ = std::make_unique<XdgAutostartLoginItem>();
    desktop->bell_ = std::make_unique<X11Bell>(c);
    desktop->log_ = std::make_unique<SyslogLog>();
    c.flush();
    return desktop;
}
