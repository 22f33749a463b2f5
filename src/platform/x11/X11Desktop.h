#pragma once

// The X11 backend: every port on a real X server, one main connection for
// events, overlay windows and the hot key, and a second connection for the
// queries made from any thread.

#include "platform/OmbryPlatform.h"

#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;
class QtScheduler;
class SyslogLog;
class X11Accessibility;
class X11Bell;
class X11Connection;
class X11HotKey;
class X11OverlayWindows;
class X11QueryConnection;
class X11Screens;
class X11SharedState;
class X11WindowList;
class X11Workspace;
class XdgAutostartLoginItem;

class X11Desktop final : public OmbryPlatformBackend {
public:
    ~X11Desktop() override;

    OmbryPlatform platform() override;

    void startEvents(std::function<void()> onLost) override;
    bool displayLost() override;

    X11Connection& connection() { return *main_; }
    X11WindowList& windowList() { return *windowList_; }
    X11Workspace& workspace() { return *workspace_; }
    X11OverlayWindows& overlays() { return *overlays_; }

private:
    friend std::unique_ptr<X11Desktop> makeX11Platform(QString* error,
                                                       std::unique_ptr<X11QueryConnection> query);
    X11Desktop() = default;

    std::unique_ptr<QtScheduler> scheduler_;
    /// Absorbs the query connection's change events while nobody queries.
    std::unique_ptr<QSocketNotifier> queryNotifier_;
    std::unique_ptr<X11Connection> main_;
    std::unique_ptr<X11QueryConnection> query_;
    std::unique_ptr<X11SharedState> state_;
    std::unique_ptr<X11Screens> screens_;
    std::unique_ptr<X11WindowList> windowList_;
    std::unique_ptr<X11Workspace> workspace_;
    std::unique_ptr<X11Accessibility> accessibility_;
    std::unique_ptr<X11OverlayWindows> overlays_;
    std::unique_ptr<X11HotKey> hotKey_;
    std::unique_ptr<XdgAutostartLoginItem> loginItem_;
    std::unique_ptr<X11Bell> bell_;
    std::unique_ptr<SyslogLog> log_;
};

/// Connects to $DISPLAY and builds the backend; nothing, with the reason in
/// error, when the display cannot be opened. Main thread; the scheduler runs
/// on this thread's Qt event loop. A query connection already open (the
/// early window read's) is used for the queries; without one, or when it
/// failed, the backend opens its own.
std::unique_ptr<X11Desktop> makeX11Platform(QString* error = nullptr,
                                            std::unique_ptr<X11QueryConnection> query = nullptr);
