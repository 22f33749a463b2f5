#pragma once

// The state of the simulated desktop — applications, windows and their
// stacking, screens, accessibility trust — with the scenario verbs tests use
// to change it. Window list and accessibility answers are derived from this
// state. Thread-safe: serial queues read it while the test changes it.
// Workspace notifications are posted to the scheduler, so they are delivered
// when the test pumps, outside the change itself.

#include "platform/OmbryAXTypes.h"
#include "platform/OmbryOrderingMethod.h"
#include "platform/OmbryScreen.h"
#include "platform/OmbryWindowListRow.h"
#include "platform/WindowListPort.h"
#include "platform/WorkspacePort.h"
#include "platform/sim/SimulatedApplication.h"
#include "platform/sim/SimulatedWindow.h"

#include <QHash>
#include <QList>
#include <QUrl>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class SimulatedScheduler;
class SimulatedOverlayWindow;

/// How the simulated window manager answers a request to stack an overlay
/// window below another window.
enum class SimulatedOrderingAnswer {
    /// Stacked directly below the anchor.
    honour,
    /// The request is ignored: a hidden window is shown on top of its layer,
    /// a shown one stays where it is.
    ignore,
    /// Stacked below every other window.
    lowerToBottom,
    /// Stacked below the anchor, then another application's window slips in
    /// between (the intruder set with setIntruder, else the frontmost
    /// ordinary window of another application).
    slipInBetween,
    /// Stacked below the anchor but left out of the window list.
    unlisted,
    /// A busy window manager: a hidden window shows on top of its layer at
    /// once and goes directly below the anchor only a tenth of a second
    /// later.
    honourLate,
};

/// One accessibility call as the simulated desktop saw it.
struct SimulatedAXCall {
    OmbryAXElement element;
    /// The attribute or action name.
    QString name;
    double timeout = 0;
    bool isAction = false;
};

class SimulatedWorld {
public:
    /// The process identifier of this application inside the simulation.
    static constexpr qint32 ownPID = 4242;

    explicit SimulatedWorld(SimulatedScheduler& scheduler);

    // --- Applications ---

    /// Starts an application and returns its pid. Announces a launch; when
    /// activate is set the application also comes to the front.
    qint32 launchApplication(std::optional<QString> bundleIdentifier,
                             std::optional<QString> localizedName,
                             OmbryActivationPolicy policy = OmbryActivationPolicy::regular,
                             bool activate = false);
    /// The application quits: it and its windows disappear; when it was in
    /// front, the application owning the frontmost remaining window comes to
    /// the front. Announces the termination (and the activation).
    void terminateApplication(qint32 pid);
    /// Keeps the application listed but marked terminated (the moment between
    /// the process's exit and its removal).
    void markTerminated(qint32 pid);
    /// Brings the application to the front with all its windows above other
    /// applications' windows. Announces an activation when the front changed.
    void activateApplication(qint32 pid);
    /// This application (the tray utility) comes to the front.
    void activateOwnApplication() { activateApplication(ownPID); }
    /// Makes no application frontmost.
    void clearFrontmostApplication();
    void setApplicationHung(qint32 pid, bool hung);
    void setApplicationPolicy(qint32 pid, OmbryActivationPolicy policy);
    /// Changes the identifier the workspace reports for the application (on
    /// some desktops this application's own is its window class).
    void setApplicationIdentifier(qint32 pid, std::optional<QString> bundleIdentifier);
    std::optional<qint32> frontmostPID() const;
    std::optional<OmbryRunningApplication> application(qint32 pid) const;
    QList<OmbryRunningApplication> applications() const;

    // --- Windows ---

    struct WindowOptions {
        qint64 layer = 0;
        std::optional<double> alpha = 1.0;
        /// The window it belongs to, as a dialog belongs to its parent.
        std::optional<qint64> parentNumber = std::nullopt;
        /// Draws its own rounded frame.
        bool roundedFrame = false;
        bool titleHidden = false;
        bool desktopElement = false;
    };
    /// Opens a window on top of the stack and returns its number (numbers
    /// start at 100 and are never reused).
    qint64 openWindow(qint32 pid, const QRectF& frame, const QString& title,
                      const WindowOptions& options);
    qint64 openWindow(qint32 pid, const QRectF& frame, const QString& title = QString());
    void closeWindow(qint64 number);
    void setWindowFrame(qint64 number, const QRectF& frame);
    void setWindowTitle(qint64 number, const QString& title);
    void setWindowMinimized(qint64 number, bool minimized);
    void setWindowAlpha(qint64 number, std::optional<double> alpha);
    void setWindowLayer(qint64 number, qint64 layer);
    /// Moves the window to the top of the stack without activating anything.
    void raiseWindow(qint64 number);
    /// The user clicks the window: it comes to the top and its application
    /// to the front.
    void focusWindow(qint64 number);
    std::optional<SimulatedWindow> window(qint64 number) const;
    /// Window numbers from front to back as the window list orders them
    /// (higher layers first), including hidden windows.
    QList<qint64> stackingOrder() const;

    // --- The window list ---

    QList<OmbryWindowListRow> windowList(WindowListPort::Options options) const;
    /// While set, every window-list query fails.
    void setWindowListFails(bool fails);
    /// While set, the window list answers what it answered when it was set,
    /// whatever happens to the windows since: the list a window manager that
    /// died leaves behind.
    void setWindowListFrozen(bool frozen);
    /// Those of windows that show, front to back as the user sees them (the
    /// window server's order, listed or not, frozen list or not).
    QList<qint64> serverStackingOrder(const QList<qint64>& windows) const;
    bool windowListFails() const;
    int windowListQueryCount() const;
    /// How many of them were content with the changes announced so far.
    int announcedOnlyQueryCount() const;
    /// Called on the next pump after any change to the applications, the
    /// windows, the screens, the overlays, the trust or the accessibility
    /// answers; changes before one pump share one call. Empty ends it.
    void setChangeHandler(std::function<void()> handler);
    /// How many changes were announced (not how many calls they made).
    int changeCount() const;

    // --- Screens ---

    void setScreens(const QList<OmbryScreen>& screens);
    void addScreen(const OmbryScreen& screen);
    void removeScreen(int index);
    QList<OmbryScreen> screens() const;
    /// The top edge of the primary screen (0 without screens).
    double primaryScreenTop() const;

    // --- Workspace ---

    WorkspacePort::ObserverToken addObserver(WorkspacePort::Event event,
                                             std::function<void()> callback);
    void removeObserver(WorkspacePort::ObserverToken token);
    /// The window manager refuses activation requests from the port while set.
    void setActivationRefused(bool refused);
    bool requestActivation(qint32 pid);
    /// While set, the workspace can ask for one window to become active, as
    /// X11's _NET_ACTIVE_WINDOW does; otherwise only for its application.
    void setActivatesWindows(bool on);
    /// Asks for window (of pid) to become active: in front of its
    /// application's windows, the application in front. Returns whether
    /// that very window was asked for (without setActivatesWindows, only
    /// the application is, and false is returned).
    bool requestWindowActivation(qint32 pid, qint64 window);
    QList<qint32> activationRequests() const;
    void setOpenUrlResult(bool result);
    bool openUrl(const QUrl& url);
    QList<QUrl> openedUrls() const;

    // --- Overlay windows ---

    /// How the window manager answers every ordering method from now on.
    void setOrderingAnswer(SimulatedOrderingAnswer answer);
    /// How it answers one method (overrides the answer for every method).
    void setOrderingAnswer(OmbryOrderingMethod method, SimulatedOrderingAnswer answer);
    /// The methods the overlay windows offer; {restackBelow} unless set.
    void setOrderingMethods(QList<OmbryOrderingMethod> methods);
    QList<OmbryOrderingMethod> orderingMethods() const;
    void setIntruder(std::optional<qint64> number);
    qint64 registerOverlay(SimulatedOverlayWindow* overlay, const QRectF& frame,
                           const QString& title, qint64 layer);
    void unregisterOverlay(SimulatedOverlayWindow* overlay, qint64 number);
    void orderOverlayBelow(qint64 number, qint64 anchor,
                           OmbryOrderingMethod method = OmbryOrderingMethod::restackBelow);
    void orderOverlayFront(qint64 number);
    void orderOverlayOut(qint64 number);
    /// Every live overlay window, in creation order.
    QList<SimulatedOverlayWindow*> overlays() const;
    /// Every ordering request: (overlay number, anchor number).
    QList<std::pair<qint64, qint64>> orderingRequests() const;
    /// The method of every ordering request, in the same order.
    QList<OmbryOrderingMethod> orderingRequestMethods() const;

    // --- Accessibility ---

    void setTrusted(bool trusted);
    bool isTrusted() const;
    /// Whether answering the permission prompt grants the trust.
    void setPromptGrants(bool grants);
    bool promptForTrust();
    int promptCount() const;
    /// Replaces the answer for one attribute of one element.
    void setAXOverride(const OmbryAXElement& element, const QString& attribute,
                       const OmbryAXResult& result);
    void clearAXOverrides();
    /// Lets the application's focused-window answer name another window (or
    /// nothing: the application's frontmost shown window).
    void setFocusedWindowOverride(qint32 pid, std::optional<qint64> number);
    OmbryAXResult copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                double timeout);
    OmbryAXError performAction(const OmbryAXElement& element, const QString& action,
                               double timeout);
    /// While held, accessibility calls block (outside any lock) until
    /// released, so a test can keep a read in flight.
    void holdAccessibility(bool held);
    /// Whether the accessibility port says its queries may wait on
    /// applications (true, as on a desktop with an accessibility server)
    /// or only on the window system (as on X11).
    void setAccessibilityMayWait(bool mayWait);
    bool accessibilityMayWait() const;
    QList<SimulatedAXCall> axCalls() const;
    void clearAXCalls();
    /// Windows raised through the accessibility raise action, in order.
    QList<qint64> raisedWindows() const;

private:
    struct Observer {
        WorkspacePort::Event event;
        std::function<void()> callback;
    };

    void announce(WorkspacePort::Event event);
    /// Announces a change to the change handler (see setChangeHandler).
    void noteChange();
    void bringToFront(qint32 pid);
    void moveToTop(qint64 number);
    void placeBelow(qint64 number, qint64 anchor);
    QList<qint64> displayOrderLocked() const;
    QList<qint64> overlayStateLocked() const;
    std::optional<qint64> focusedWindowLocked(qint32 pid) const;
    QPointF axPosition(const QRectF& frame) const;
    void waitWhileHeld();

    SimulatedScheduler& scheduler_;
    mutable std::recursive_mutex mutex_;
    std::condition_variable_any released_;

    QList<SimulatedApplication> apps_;
    std::optional<qint32> frontPID_;
    QHash<qint64, SimulatedWindow> windows_;
    /// The windows and their order when the list was frozen.
    std::optional<std::pair<QList<qint64>, QHash<qint64, SimulatedWindow>>> frozenList_;
    QList<qint64> stack_; // front to back, before sorting by layer
    qint64 nextWindowNumber_ = 100;
    qint32 nextPID_ = 500;
    QList<OmbryScreen> screens_;
    bool windowListFails_ = false;
    mutable int windowListQueries_ = 0;
    mutable int announcedOnlyQueries_ = 0;
    std::function<void()> changeHandler_;
    bool changePosted_ = false;
    int changes_ = 0;

    std::map<WorkspacePort::ObserverToken, Observer> observers_;
    WorkspacePort::ObserverToken nextToken_ = 1;
    bool activationRefused_ = false;
    bool activatesWindows_ = false;
    QList<qint32> activationRequests_;
    bool openUrlResult_ = true;
    QList<QUrl> openedUrls_;

    SimulatedOrderingAnswer orderingAnswer_ = SimulatedOrderingAnswer::honour;
    std::map<OmbryOrderingMethod, SimulatedOrderingAnswer> methodAnswers_;
    QList<OmbryOrderingMethod> orderingMethods_{OmbryOrderingMethod::restackBelow};
    QList<OmbryOrderingMethod> orderingRequestMethods_;
    std::optional<qint64> intruder_;
    QList<SimulatedOverlayWindow*> overlays_;
    QList<std::pair<qint64, qint64>> orderingRequests_;

    bool trusted_ = true;
    bool promptGrants_ = false;
    int prompts_ = 0;
    QHash<QString, OmbryAXResult> axOverrides_;
    QHash<qint32, qint64> focusedOverride_;
    bool axHeld_ = false;
    bool axMayWait_ = true;
    QList<SimulatedAXCall> axCalls_;
    QList<qint64> raised_;
};
