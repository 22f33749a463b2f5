/*
 * Creates the backdrop windows, decides what their glass is made of, and keeps the shown
 * compatibility windows at the floating level. Selection events update the glass source and then
 * call the change handlers; events for the root's children are gathered into one look posted to
 * the scheduler, while a new stacking list asks for a look straight away. A look goes to the
 * worker when there is one, else it is read here, and both ways end in applyFloatingLevel(), which
 * restacks if needed and arranges a second look to see whether that held. The wrappers share the
 * live list with this object but hold its restack function weakly, so an expired pointer tells
 * them, and posted tasks, that this object is gone.
 */
#include "platform/x11/X11OverlayWindows.h"

#include "platform/x11/X11BehindWindows.h"
#include "platform/x11/X11Compositor.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11FloatingLevel.h"
#include "platform/x11/X11FloatingLevelReader.h"
#include "platform/x11/X11OverlayWindow.h"
#include "platform/x11/X11RenderFormats.h"
#include "platform/x11/X11ServerStacking.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowManagerPresence.h"

#include <xcb/xcbext.h>
#include <xcb/xfixes.h>

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

// The window handed out: forwards to the real window and unregisters it from
// the live list when destroyed.
class X11OverlayWindows::Tracked final : public OverlayWindow {
public:
    Tracked(std::unique_ptr<X11OverlayWindow> window,
            std::shared_ptr<std::vector<X11OverlayWindow*>> live,
            std::weak_ptr<std::function<void(X11OverlayWindow*)>> restack)
        : window_(std::move(window)), live_(std::move(live)), restack_(std::move(restack)) {
        // Appending keeps the list in creation order, which shownFloating() hands on as bottom to
        // top: of two compatibility windows, the one created later stands higher.
        live_->push_back(window_.get());
    }
    // The body runs before window_ is destroyed, so the shared list never keeps a pointer to a
    // deleted window. The list is shared, so this also works after the factory is gone.
    ~Tracked() override {
        live_->erase(std::remove(live_->begin(), live_->end(), window_.get()), live_->end());
    }
    qint64 windowNumber() const override { return window_->windowNumber(); }
    QString title() const override { return window_->title(); }
    QRectF frame() const override { return window_->frame(); }
    bool isVisible() const override { return window_->isVisible(); }
    void orderBelow(qint64 number, OmbryOrderingMethod method) override {
        window_->orderBelow(number, method);
    }
    void orderFrontRegardless() override {
        // A floating window is put in its place before it is shown, so it
        // never covers this application's windows or menus even briefly.
        if (window_->kind() == OverlayWindowKind::compatibility && !window_->isVisible()) {
            // The window is passed explicitly because isVisible() is still false here and
            // shownFloating() would leave it out. Once the factory is gone the lock is empty and
            // the window shows without being restacked.
            if (const auto restack = restack_.lock()) {
                (*restack)(window_.get());
            }
        }
        window_->orderFrontRegardless();
    }
    void orderOut() override { window_->orderOut(); }
    // Closing does not unregister the window: its entry stays in live_ until this wrapper is
    // destroyed.
    void close() override { window_->close(); }
    void applyStyle(const OmbryLayerStyle& style) override { window_->applyStyle(style); }
    void setHoleCornerRadii(const QList<double>& radii) override {
        window_->setHoleCornerRadii(radii);
    }
    void setClearRegions(const QList<QRectF>& holes, double radius) override {
        window_->setClearRegions(holes, radius);
    }
    void setClickHandler(std::function<void()> handler) override {
        window_->setClickHandler(std::move(handler));
    }

private:
    std::unique_ptr<X11OverlayWindow> window_;
    std::shared_ptr<std::vector<X11OverlayWindow*>> live_;
    std::weak_ptr<std::function<void(X11OverlayWindow*)>> restack_;
};

// Members are initialized in the order the header declares them, and behind_ is built from
// *formats_, so formats_ must stay declared before it. The restack function captures this, which
// is why others get it only as a weak pointer.
X11OverlayWindows::X11OverlayWindows(X11Connection& connection, const X11SharedState& state,
                                     SchedulerPort& scheduler,
                                     std::unique_ptr<X11Connection> levelConnection)
    : connection_(connection), state_(state), scheduler_(scheduler),
      formats_(std::make_shared<X11RenderFormats>(connection.get())),
      behind_(std::make_shared<X11BehindWindows>(connection, *formats_)),
      windowManager_(
          std::make_shared<X11WindowManagerPresence>(connection.get(), connection.root())),
      live_(std::make_shared<std::vector<X11OverlayWindow*>>()),
      restack_(std::make_shared<std::function<void(X11OverlayWindow*)>>(
          [this](X11OverlayWindow* showing) { restackFloating(showing); })) {
    compositorAtom_ = X11Compositor::selectionAtom(connection_.get(), connection_.screenNumber());
    // On screen 0 this interns WM_S0. The temporary byte array lives until the full expression
    // ends, so the pointer stays valid during the call.
    windowManagerAtom_ = X11Atoms::internOne(
        connection_.get(), ("WM_S" + QByteArray::number(connection_.screenNumber())).constData());
    handlerKey_ = connection_.addEventHandler(
        [this](const xcb_generic_event_t* event) { handleEvent(event); });
    // Hear when the compositor selection changes hands.
    xcb_connection_t* c = connection_.get();
    // The extension data belongs to xcb and must not be freed, unlike the replies below.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes != nullptr && xfixes->present && compositorAtom_ != XCB_ATOM_NONE) {
        // The server refuses XFixes requests newer than the version a client has negotiated, so
        // this exchange must come before the selection requests. The reply's content is not
        // needed.
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
        // Until this is set the base stays -1, and handleEvent() then skips its selection branch.
        xfixesEventBase_ = xfixes->first_event;
        // A compositor can give up the selection, lose its window or disconnect, and each is
        // reported as a different subtype, so all three are selected.
        xcb_xfixes_select_selection_input(
            c, connection_.root(), compositorAtom_,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        // For the window manager only a new owner matters: handleEvent() ignores the moment when
        // the selection has none.
        if (windowManagerAtom_ != XCB_ATOM_NONE) {
            xcb_xfixes_select_selection_input(c, connection_.root(), windowManagerAtom_,
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
        }
        connection_.flush();
    }
    useGlassSource(detectGlassSource(compositorRunning()));
    // Answered by the time the first backdrop is placed.
    windowManager_->ask();
    if (levelConnection) {
        turnHandlerKey_ = connection_.addTurnHandler([this] { takeRestackFence(); });
        floatingReader_ = std::make_unique<X11FloatingLevelReader>(
            std::move(levelConnection), scheduler_,
            [this](const Request& request, const X11FloatingLevel::Reading& r) {
                // No window is passed as about to show: by the time the worker answers,
                // applyFloatingLevel() goes by what isVisible() says then.
                applyFloatingLevel(request, r, nullptr);
            });
    }
}

// The handlers capture this, so they are removed before any member goes. A fence still waiting is
// discarded so that xcb does not keep its reply for nobody.
X11OverlayWindows::~X11OverlayWindows() {
    connection_.removeEventHandler(handlerKey_);
    // Zero means no turn handler was added, which is the case without a level connection.
    if (turnHandlerKey_ != 0) {
        connection_.removeEventHandler(turnHandlerKey_);
    }
    if (restackFence_) {
        xcb_discard_reply(connection_.get(), *restackFence_);
    }
}

bool X11OverlayWindows::compositorRunning() const {
    return X11Compositor::running(connection_.get(), compositorAtom_);
}

// The compositor is looked up again for each window, because whether it runs is fixed in the
// window when it is built.
std::unique_ptr<OverlayWindow> X11OverlayWindows::createWindow(OverlayWindowKind kind,
                                                               const QRectF& screenFrame,
                                                               const QString& title) {
    const bool composited = compositorRunning();
    // Printed once, and again only after the compositor selection has changed hands, when
    // handleEvent() clears the flag.
    if (!composited && !warnedNoCompositor_) {
        warnedNoCompositor_ = true;
        std::fprintf(stderr, "[OMBRY] Translucency needs a compositing manager; without one the "
                             "backdrop is drawn opaque.\n");
    }
    // Also guarantees that glassSource_ holds a value for the dereferences below.
    useGlassSource(detectGlassSource(composited));
    const X11GlassContext glass{formats_, behind_, scheduler_, *glassSource_, windowManager_};
    // behind_ is shared by all windows, so this is set both ways: a change from snapshot to
    // another source has to switch it off again.
    behind_->setRedirectAutomatically(*glassSource_ == OmbryGlassSource::snapshot);
    auto window = std::make_unique<X11OverlayWindow>(connection_, state_.coordinates(), kind,
                                                     screenFrame, title, composited, glass);
    return std::make_unique<Tracked>(std::move(window), live_, restack_);
}

QList<OmbryOrderingMethod> X11OverlayWindows::orderingMethods() const {
    return ombryAllOrderingMethods();
}

std::optional<QList<qint64>>
X11OverlayWindows::serverStackingOrder(const QList<qint64>& windows) const {
    // No value means the order is unknown, which callers can tell apart from an empty list.
    if (connection_.hasError()) {
        return std::nullopt;
    }
    return X11ServerStacking::order(connection_.get(), connection_.root(), windows);
}

bool X11OverlayWindows::placementPending(const QList<qint64>& windows) const {
    return std::any_of(live_->begin(), live_->end(), [&windows](const X11OverlayWindow* window) {
        return window->waitingToMap() && windows.contains(window->windowNumber());
    });
}

// Tries the sources in order of preference: the compositor's blur, then flat if our own blur is
// impossible, then ownBlur or snapshot depending on the compositor. Without a compositor the
// property list is not fetched at all.
OmbryGlassSource X11OverlayWindows::detectGlassSource(bool composited) const {
    if (composited) {
        // A compositor that blurs behind windows announces the request
        // property on the root window.
        const xcb_atom_t blur = connection_.atoms()[X11Atom::_KDE_NET_WM_BLUR_BEHIND_REGION];
        xcb_connection_t* c = connection_.get();
        xcb_list_properties_reply_t* reply =
            xcb_list_properties_reply(c, xcb_list_properties(c, connection_.root()), nullptr);
        bool announced = false;
        // A failed reply or an atom that could not be interned counts as no blur announced, and
        // the choice falls through to the sources below.
        if (reply != nullptr && blur != XCB_ATOM_NONE) {
            const xcb_atom_t* atoms = xcb_list_properties_atoms(reply);
            announced = std::find(atoms, atoms + xcb_list_properties_atoms_length(reply), blur) !=
                        atoms + xcb_list_properties_atoms_length(reply);
        }
        // The atoms point into the reply, so it is freed only after the search.
        std::free(reply);
        if (announced) {
            return OmbryGlassSource::compositorBlur;
        }
    }
    // These conditions matter only for glass painted here; compositor blur has already returned
    // above without needing them.
    if (!behind_->extensionsPresent() || !screenHoldsColours()) {
        return OmbryGlassSource::flat;
    }
    return composited ? OmbryGlassSource::ownBlur : OmbryGlassSource::snapshot;
}

bool X11OverlayWindows::screenHoldsColours() const {
    return formats_->isDirect(formats_->forDepth(connection_.screen()->root_depth));
}

void X11OverlayWindows::useGlassSource(OmbryGlassSource source) {
    // glassSource_ starts empty, so the first call gets past this test and logs its source
    // whatever it is.
    if (glassSource_ == source) {
        return;
    }
    // Must be set before the switch: the flat case calls flatGlassReason(), which returns an empty
    // string unless glassSource_ is already flat.
    glassSource_ = source;
    const char* how = "";
    switch (source) {
    case OmbryGlassSource::compositorBlur:
        how = "the compositor blurs what lies behind the backdrop";
        break;
    case OmbryGlassSource::ownBlur:
        how = "the compositor does not blur, so the backdrop blurs the windows behind it itself";
        break;
    case OmbryGlassSource::snapshot:
        how = "no compositor, so the backdrop shows a blurred image of the screen behind it";
        break;
    case OmbryGlassSource::flat:
        std::fprintf(stderr, "[OMBRY] Glass: %s, so the glass is a flat sheet (glass=flat).\n",
                     qPrintable(flatGlassReason()));
        return;
    }
    std::fprintf(stderr, "[OMBRY] Glass: %s (glass=%s).\n", how, qPrintable(rawValue(source)));
}

// Tests the colours first, so when the extensions are missing as well, the colour map is the
// reason given.
QString X11OverlayWindows::flatGlassReason() const {
    if (glassSource_ != OmbryGlassSource::flat) {
        return {};
    }
    return !screenHoldsColours()
               ? QStringLiteral("the screen's colours are indices into a colour map")
               : QStringLiteral("the X server lacks Composite, Damage or Render");
}

void X11OverlayWindows::handleEvent(const void* raw) {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    // The top bit only marks events sent by another client with SendEvent; masking it leaves the
    // event's type.
    const int type = event->response_type & 0x7f;
    if (xfixesEventBase_ >= 0 && type == xfixesEventBase_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection == windowManagerAtom_) {
            if (notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                notify->owner != XCB_WINDOW_NONE && onWindowManagerChange_) {
                onWindowManagerChange_();
            }
            return;
        }
        if (notify->selection == compositorAtom_) {
            warnedNoCompositor_ = false;
            // Said at once, even while no backdrop shows to be rebuilt: what
            // the glass is made of now (the owner's window is in the event).
            useGlassSource(detectGlassSource(notify->subtype ==
                                                 XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                                             notify->owner != XCB_WINDOW_NONE));
            // Runs after the source has been updated, so a handler that rebuilds the windows or
            // asks for glassSource() sees the new one.
            if (onCompositorChange_) {
                onCompositorChange_();
            }
        }
        return;
    }
    if (const std::optional<xcb_window_t> touched = touchedRootChild(event)) {
        scheduleFloatingCheck(*touched);
        return;
    }
    if (type != XCB_PROPERTY_NOTIFY) {
        return;
    }
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->window != connection_.root() ||
        property->atom != connection_.atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]) {
        return;
    }
    // The property change names no window, so the request carries no touched children and sets
    // force instead.
    Request request;
    request.force = true;
    lookAtFloatingLevel(request);
}

// Gives up first when no compatibility window is shown, so the root's traffic then costs only a
// walk over the live list. Events that do not concern the root's stack return no value, and
// handleEvent() goes on to its property check.
std::optional<xcb_window_t> X11OverlayWindows::touchedRootChild(const void* raw) const {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    const xcb_window_t root = connection_.root();
    const bool floatingShown = std::any_of(live_->begin(), live_->end(), [](X11OverlayWindow* w) {
        return w->kind() == OverlayWindowKind::compatibility && w->isVisible();
    });
    if (!floatingShown) {
        return std::nullopt;
    }
    const auto ours = [this](xcb_window_t window) {
        return std::any_of(live_->begin(), live_->end(), [window](X11OverlayWindow* w) {
            return static_cast<xcb_window_t>(w->windowNumber()) == window;
        });
    };
    xcb_window_t window = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
    // Override-redirect root children count too: some window managers
    // (icewm) make their frames override-redirect, and a new frame maps and
    // is restacked below the window manager's own topmost windows, above the
    // backdrop. A menu or tooltip that maps above costs one look and no
    // request: no client window lives in it, so the floor stays.
    case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        // The same map can also be reported to the window itself, with event set to that window;
        // only the root's copy counts. Maps of our own windows are left out.
        if (e->event == root && !ours(e->window)) {
            window = e->window;
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        // Ours too: a window manager may restack every root child, the
        // backdrop among them.
        if (e->event == root && e->window != root) {
            window = e->window;
        }
        break;
    }
    case XCB_CIRCULATE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_circulate_notify_event_t*>(event);
        if (e->event == root) {
            window = e->window;
        }
        break;
    }
    default:
        break;
    }
    if (window == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return window;
}

// Five events about two windows within one turn leave two entries and one posted task.
void X11OverlayWindows::scheduleFloatingCheck(xcb_window_t touched) {
    if (!touchedChildren_.contains(touched)) {
        touchedChildren_.append(touched);
    }
    if (floatingCheckPosted_) {
        return;
    }
    floatingCheckPosted_ = true;
    // The task may run after this object is destroyed. restack_ dies with it, so the lock is
    // tested before this is touched.
    std::weak_ptr<std::function<void(X11OverlayWindow*)>> weak = restack_;
    scheduler_.post([this, weak] {
        if (weak.lock()) {
            checkTouchedChildren();
        }
    });
}

QList<xcb_window_t> X11OverlayWindows::shownFloating(const X11OverlayWindow* showing) const {
    QList<xcb_window_t> floating;
    for (X11OverlayWindow* window : *live_) {
        if (window->kind() == OverlayWindowKind::compatibility &&
            (window->isVisible() || window == showing)) {
            floating.append(static_cast<xcb_window_t>(window->windowNumber()));
        }
    }
    return floating;
}

void X11OverlayWindows::checkTouchedChildren() {
    // Cleared before the look, so an event that arrives from here on posts a check of its own, and
    // the exchange below leaves it an empty list to fill.
    floatingCheckPosted_ = false;
    Request request;
    request.touched = std::exchange(touchedChildren_, {});
    lookAtFloatingLevel(request);
}

// Takes the request by value because it fills in the shown windows itself. With none shown nothing
// can be covered, so the flag is reset and nothing is read.
void X11OverlayWindows::lookAtFloatingLevel(Request request) {
    request.floating = shownFloating(nullptr);
    if (request.floating.isEmpty()) {
        floatingCovered_ = false;
        return;
    }
    if (floatingReader_) {
        floatingReader_->request(request);
        return;
    }
    readFloatingLevelHere(request, nullptr);
}

// Waits for the server on the main connection. Used when there is no worker, and with one for the
// first window shown before any floor is known.
void X11OverlayWindows::readFloatingLevelHere(const Request& request,
                                              const X11OverlayWindow* showing) {
    applyFloatingLevel(request,
                       X11FloatingLevel::read(connection_.get(), connection_.root(),
                                              connection_.atoms(), ::getpid(), request.floating,
                                              request.touched, request.force),
                       showing);
}

// Turns a reading into at most one restack. It stops if nothing shows, if the root was not read,
// if no floor has ever been known, or if the windows already stand right; it restacks only on a
// reading that includes the floor.
void X11OverlayWindows::applyFloatingLevel(const Request& request,
                                           const X11FloatingLevel::Reading& reading,
                                           const X11OverlayWindow* showing) {
    // What shows now, which may differ from what showed when asked.
    const QList<xcb_window_t> floating = shownFloating(showing);
    if (floating.isEmpty()) {
        floatingCovered_ = false;
        return;
    }
    if (reading.bottomToTop.isEmpty()) {
        return; // the root could not be read: the connection is going
    }
    // floor_ may be empty even after a successful reading, so floorKnown_ records separately that
    // one took place.
    if (reading.floorRead) {
        floor_ = reading.floor;
        floorKnown_ = true;
    }
    // A window about to show is put at its level whatever: above the floor
    // is not enough (new windows map on top of everything).
    const bool standsAbove = X11FloatingLevel::aboveIn(reading.bottomToTop, floating, floor_);
    // Standing above the floor is enough unless a window is about to show and the floor was read
    // just now; then it goes on to stack even though the order looks right.
    if (!floorKnown_ || (standsAbove && (showing == nullptr || !reading.floorRead))) {
        floatingCovered_ = false;
        return;
    }
    // The windows are below the floor here. A look after a restack sets the flag, while an
    // ordinary look keeps it as it was: false stays false and true stays true until a look finds
    // them above. Returning here also ends the recursion from the verifying read below.
    if (!reading.floorRead) {
        // Nothing that moved can have covered them, or this look was to see
        // whether the last restack held.
        floatingCovered_ = floatingCovered_ || request.verify;
        return;
    }
    // Requests only when something stands wrong: each one makes the window
    // manager and every compositor look again. Whether it held is the next
    // look's to say.
    X11FloatingLevel::stack(connection_.get(), floating, floor_);
    if (floatingReader_) {
        // The worker reads on another connection, which the server may
        // serve before this one: it looks once the server has answered a
        // request sent after the restack (takeRestackFence).
        if (!restackFence_) {
            // The server handles one connection's requests in order, so an answer to this proves
            // that the restack sent before it was processed. Restack requests have no reply of
            // their own to wait for.
            restackFence_ = xcb_get_input_focus(connection_.get()).sequence;
        }
        // Without the flush both the restack and the fence could sit in xcb's buffer and the reply
        // would not come. floatingCovered_ keeps its old value until the verifying look.
        connection_.flush();
        return;
    }
    connection_.flush();
    // Read on the connection that sent the restack, so the server has handled it first and no
    // fence is needed.
    Request verify;
    verify.verify = true;
    verify.floating = floating;
    readFloatingLevelHere(verify, showing);
}

// Runs as the turn handler and must not block, so it polls and tries again on a later turn.
void X11OverlayWindows::takeRestackFence() {
    if (!restackFence_) {
        return;
    }
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection_.get(), *restackFence_, &reply, &error) == 0) {
        return; // not here yet
    }
    // An error counts as an answer too, since it also shows that the server got past the restack.
    // At most one of the two is set, and freeing null does nothing.
    std::free(reply);
    std::free(error);
    // Reset before the look, so that a further restack can send a fence of its own and the
    // destructor does not discard a reply already taken.
    restackFence_.reset();
    Request verify;
    verify.verify = true;
    lookAtFloatingLevel(verify);
}

void X11OverlayWindows::restackFloating(X11OverlayWindow* showing) {
    const QList<xcb_window_t> floating = shownFloating(showing);
    if (floating.isEmpty()) {
        floatingCovered_ = false;
        return;
    }
    xcb_connection_t* c = connection_.get();
    const xcb_window_t root = connection_.root();
    // Done when the first compatibility window is about to show, so a run with only stationary
    // windows does not ask for these events here.
    if (!watchingRootStack_) {
        // From now on every map and restack among the root's children is
        // heard, keeping what others on this connection selected there.
        watchingRootStack_ = true;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
        // Setting the event mask replaces this client's whole mask on the root, so the current
        // bits are read and merged in. If the read fails, only the new bit is set.
        const uint32_t mask = (attributes != nullptr ? attributes->your_event_mask : 0) |
                              XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        std::free(attributes);
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        behind_->keepRootEvents(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    Request request;
    request.floating = floating;
    request.force = true;
    request.verify = true;
    // With a worker and a known floor nothing here waits for the server. If the floor has changed
    // since, the worker's answer reaches applyFloatingLevel(), which stacks the windows again.
    if (floatingReader_ && floorKnown_) {
        // A window about to show goes to the level last read at once (the
        // floor changes rarely); the look that follows corrects it.
        X11FloatingLevel::stack(c, floating, floor_);
        connection_.flush();
        floatingReader_->request(request);
        return;
    }
    // The first time, read here: nothing is known to stack it by yet.
    readFloatingLevelHere(request, showing);
}
