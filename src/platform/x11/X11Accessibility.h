#pragma once

// Window geometry and raising on X11. Any client may read any window's
// geometry, so trust is granted in an X11 session and refused in a Wayland
// session (where native windows are invisible to X clients). An application
// element is a process; its windows are its managed client windows.
//   AXFocusedWindow  the most recently active mapped window of the process
//   AXWindows        its windows, front to back in the stacking order
//   AXPosition/Size  the outer frame (client area plus frame extents)
//   AXMinimized      _NET_WM_STATE_HIDDEN
//   AXTitle          _NET_WM_NAME, else WM_NAME
//   AXRaise          _NET_ACTIVE_WINDOW for the window
// Queries go to the X server, never to the application, so they cannot
// hang on an unresponsive client; the timeouts are therefore not needed.
// A window's attributes come from the query connection's window snapshot
// (X11WindowSnapshot::windows): as fresh as the change events the server sent
// before the call, without a request while the window only moved since it was
// last read; a window the snapshot cannot vouch for is read.

#include "platform/AccessibilityPort.h"
#include "platform/x11/X11WindowFacts.h"

class X11Connection;
class X11QueryConnection;
class X11SharedState;

class X11Accessibility final : public AccessibilityPort {
public:
    X11Accessibility(X11QueryConnection& connection, const X11SharedState& state);

    bool isProcessTrusted() const override;
    /// Every answer comes from the X server, never from the application.
    bool mayWaitOnApplications() const override { return false; }
    bool isProcessTrustedWithPrompt() override;
    OmbryAXResult copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                double timeoutSeconds) override;
    QList<OmbryAXResult> copyAttributes(const OmbryAXElement& element,
                                        const QList<QString>& attributes,
                                        double timeoutSeconds) override;
    OmbryAXError performAction(const OmbryAXElement& element, const QString& action,
                               double timeoutSeconds) override;

    /// Whether the session described by these environment values is a
    /// Wayland session (pure; for tests).
    static bool isWaylandSession(const QString& sessionType, const QString& waylandDisplay);

private:
    /// The managed client windows, front to back; nothing when there is no
    /// list.
    static std::optional<QList<xcb_window_t>> listedWindows(X11Connection& x);
    /// The managed windows of pid, front to back, with their facts.
    QList<X11WindowFacts> windowsOf(qint32 pid);
    /// The most recently active of pid's windows that is still managed and
    /// shown; nothing when none is.
    std::optional<xcb_window_t> recentlyActiveWindow(qint32 pid);
    std::optional<X11WindowFacts> window(const OmbryAXElement& element);

    /// One attribute of a window from its facts (nothing: the window is
    /// gone or not that process's).
    OmbryAXResult windowAttribute(const std::optional<X11WindowFacts>& facts,
                                  const QString& attribute) const;

    X11QueryConnection& connection_;
    const X11SharedState& state_;
    xcb_atom_t hiddenState_ = XCB_ATOM_NONE;
};
