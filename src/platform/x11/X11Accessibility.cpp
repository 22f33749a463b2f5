/*
 * Answers attribute reads and raise requests by asking the X server over a leased query
 * connection. A request first passes the session check and the check of its ids. An application
 * element is then resolved to windows, through the activation history or the managed window list,
 * while a window element is turned into facts by window() and then into a value by
 * windowAttribute(). The public methods hold no lease while calling these helpers; each helper
 * takes its own and gives it up on return.
 */
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11RootMessage.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowList.h"
#include "platform/x11/X11WindowQuery.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

X11Accessibility::X11Accessibility(X11QueryConnection& connection, const X11SharedState& state)
    : connection_(connection), state_(state) {
    // An atom keeps its value while the server runs, so one read here lets later state checks do
    // without a lease.
    auto x = connection_.lease();
    hiddenState_ = x->atoms()[X11Atom::_NET_WM_STATE_HIDDEN];
}

// Either sign is enough: type "x11" with a display of "wayland-0" still counts as Wayland, as it
// does when X clients run through XWayland. Two empty values count as not Wayland.
bool X11Accessibility::isWaylandSession(const QString& sessionType, const QString& waylandDisplay) {
    return sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
           !waylandDisplay.isEmpty();
}

bool X11Accessibility::isProcessTrusted() const {
    return !isWaylandSession(qEnvironmentVariable("XDG_SESSION_TYPE"),
                             qEnvironmentVariable("WAYLAND_DISPLAY"));
}

bool X11Accessibility::isProcessTrustedWithPrompt() {
    // There is nothing to ask for: the answer cannot change by prompting.
    return isProcessTrusted();
}

std::optional<QList<xcb_window_t>> X11Accessibility::listedWindows(X11Connection& x) {
    std::optional<QList<xcb_window_t>> stacking = X11WindowQuery::windowListProperty(
        x.get(), x.root(), x.atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]);
    // The window manager lists windows bottom to top; callers expect the front window first. A
    // missing list stays nullopt.
    if (stacking) {
        std::reverse(stacking->begin(), stacking->end());
    }
    return stacking;
}

// Narrows the list in two passes before the costly read: the first sends the owner requests, the
// second collects the replies and picks candidates. Without a window list the result is empty, the
// same as for a process with no windows.
QList<X11WindowFacts> X11Accessibility::windowsOf(qint32 pid) {
    auto x = connection_.lease();
    const std::optional<QList<xcb_window_t>> listed = listedWindows(*x);
    if (!listed) {
        return {};
    }
    // The snapshot answers for the windows it vouches for. Of the others,
    // only the owner first (one small request each, all at once); everything
    // else only for the windows that may be pid's: those naming it, and those
    // naming no owner, whose owner the full read finds.
    X11WindowSnapshot& snapshot = x.snapshot();
    const xcb_atom_t pidAtom = x->atoms()[X11Atom::_NET_WM_PID];
    // Entry i belongs to window i of the list. The cookie is meaningful only when known is null,
    // as no request was sent otherwise.
    struct Owner {
        const X11WindowFacts* known = nullptr;
        xcb_get_property_cookie_t cookie{};
    };
    std::vector<Owner> owners;
    owners.reserve(static_cast<size_t>(listed->size()));
    for (const xcb_window_t window : *listed) {
        Owner owner{snapshot.current(window)};
        if (owner.known == nullptr) {
            // Sent without waiting for the reply, so many windows cost about one round trip
            // instead of one each. A length of 1 means one 32-bit unit, which holds the whole
            // process id.
            owner.cookie = xcb_get_property(x->get(), 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
        }
        owners.push_back(owner);
    }
    QList<xcb_window_t> candidates;
    for (qsizetype i = 0; i < listed->size(); ++i) {
        const xcb_window_t window = (*listed)[i];
        if (const X11WindowFacts* known = owners[static_cast<size_t>(i)].known) {
            if (known->exists && known->pid == pid) {
                candidates.append(window);
            }
            continue;
        }
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(x->get(), owners[static_cast<size_t>(i)].cookie, &error);
        // A window can be destroyed between the listing and this request. An error drops it,
        // whereas a reply without the property leaves owner empty and keeps the window as a
        // candidate.
        const bool vanished = error != nullptr;
        std::optional<qint32> owner;
        if (reply != nullptr && reply->type != XCB_ATOM_NONE) {
            // The length is in bytes and the format in bits per item: 4 bytes at format 32 give 4
            // / (32 / 8) = 1 item. max() prevents a division by zero for a format below 8.
            owner = X11PropertyValues::processId(xcb_get_property_value(reply), reply->format,
                                                 xcb_get_property_value_length(reply) /
                                                     std::max(1, reply->format / 8));
        }
        std::free(reply);
        std::free(error);
        if (!vanished && (!owner || *owner == pid)) {
            candidates.append(window);
        }
    }
    QList<X11WindowFacts> own;
    // The owner is checked again on the full facts, because candidates include windows that named
    // no owner and may turn out to be another process's.
    for (X11WindowFacts& f : snapshot.windows(*x, candidates)) {
        if (f.exists && f.pid == pid) {
            own.append(std::move(f));
        }
    }
    return own;
}

std::optional<xcb_window_t> X11Accessibility::recentlyActiveWindow(qint32 pid) {
    const QList<xcb_window_t> history = state_.activationHistory(pid);
    if (history.isEmpty()) {
        return std::nullopt;
    }
    auto x = connection_.lease();
    // Only windows the window manager made active are in the history, so a
    // window of pid that is still shown there is still managed. Usually the
    // most recent one is the answer, from the snapshot without a request;
    // else the rest of the history at once.
    const auto usable = [&](const X11WindowFacts& f) {
        return f.exists && f.pid == pid && f.viewable && !f.hasState(hiddenState_);
    };
    // A history of {7, 8, 9} is read as {7} and then {8, 9}; with a single entry the second batch
    // is empty. The first usable window wins, so the order of the history decides.
    for (const QList<xcb_window_t>& batch : {history.mid(0, 1), history.mid(1)}) {
        for (const X11WindowFacts& f : x.snapshot().windows(*x, batch)) {
            if (usable(f)) {
                return f.window;
            }
        }
    }
    return std::nullopt;
}

std::optional<X11WindowFacts> X11Accessibility::window(const OmbryAXElement& element) {
    auto x = connection_.lease();
    const QList<X11WindowFacts> facts =
        x.snapshot().windows(*x, {static_cast<xcb_window_t>(element.window)});
    // The server reuses window ids, so an id that now belongs to another process is treated as
    // gone.
    if (facts.isEmpty() || !facts.first().exists || facts.first().pid != element.pid) {
        return std::nullopt;
    }
    return facts.first();
}

OmbryAXResult X11Accessibility::copyAttribute(const OmbryAXElement& element,
                                              const QString& attribute, double) {
    if (!isProcessTrusted()) {
        return {OmbryAXError::apiDisabled, {}};
    }
    // X ids have 32 bits and window() casts to that width; without this check 0x100000001 would be
    // taken for window 1.
    if (element.pid <= 0 || element.window > 0xFFFFFFFFull) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (element.isApplication()) {
        if (attribute != OmbryAX::focusedWindow && attribute != OmbryAX::windows) {
            return {OmbryAXError::attributeUnsupported, {}};
        }
        if (attribute == OmbryAX::focusedWindow) {
            // Read the one window that answers, not the application's all.
            if (const std::optional<xcb_window_t> recent = recentlyActiveWindow(element.pid)) {
                return {OmbryAXError::success, OmbryAXElement{element.pid, *recent}};
            }
        }
        // Reached for the full list, and for the focused window when no window in the history was
        // usable. A process without windows gives noValue for both attributes, not an empty list.
        const QList<X11WindowFacts> windows = windowsOf(element.pid);
        if (windows.isEmpty()) {
            return {OmbryAXError::noValue, {}};
        }
        if (attribute == OmbryAX::windows) {
            QList<OmbryAXElement> elements;
            for (const X11WindowFacts& f : windows) {
                elements.append({element.pid, f.window});
            }
            return {OmbryAXError::success, elements};
        }
        // The lambda's scope ends the lease as soon as the atom is copied.
        const xcb_atom_t hidden = [this]() {
            auto x = connection_.lease();
            return x->atoms()[X11Atom::_NET_WM_STATE_HIDDEN];
        }();
        auto usable = [&](const X11WindowFacts& f) { return f.viewable && !f.hasState(hidden); };
        // The history outranks the stacking order. With history {B} and windows {C, B} front to
        // back, B is the answer if it is usable, else the loop after this one picks C.
        for (xcb_window_t w : state_.activationHistory(element.pid)) {
            for (const X11WindowFacts& f : windows) {
                if (f.window == w && usable(f)) {
                    return {OmbryAXError::success, OmbryAXElement{element.pid, f.window}};
                }
            }
        }
        for (const X11WindowFacts& f : windows) {
            if (usable(f)) {
                return {OmbryAXError::success, OmbryAXElement{element.pid, f.window}};
            }
        }
        // The process has windows, but each is unmapped or minimised.
        return {OmbryAXError::noValue, {}};
    }

    return windowAttribute(window(element), attribute);
}

QList<OmbryAXResult> X11Accessibility::copyAttributes(const OmbryAXElement& element,
                                                      const QList<QString>& attributes,
                                                      double timeoutSeconds) {
    // Application elements and requests that fail a check go to the base class; the path below
    // handles only window elements that passed.
    if (element.isApplication() || !isProcessTrusted() || element.pid <= 0 ||
        element.window > 0xFFFFFFFFull) {
        return AccessibilityPort::copyAttributes(element, attributes, timeoutSeconds);
    }
    // One read of the window answers every attribute.
    const std::optional<X11WindowFacts> facts = window(element);
    QList<OmbryAXResult> results;
    results.reserve(attributes.size());
    for (const QString& attribute : attributes) {
        results.append(windowAttribute(facts, attribute));
    }
    return results;
}

OmbryAXResult X11Accessibility::windowAttribute(const std::optional<X11WindowFacts>& facts,
                                                const QString& attribute) const {
    if (!facts) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (attribute == OmbryAX::minimized) {
        return {OmbryAXError::success, facts->hasState(hiddenState_)};
    }
    if (attribute == OmbryAX::title) {
        // An untitled window is a success with an empty string, not noValue.
        return {OmbryAXError::success, facts->title.value_or(QString())};
    }
    if (attribute == OmbryAX::roundedFrame) {
        return {OmbryAXError::success, facts->drawsOwnFrame()};
    }
    if (attribute == OmbryAX::subrole) {
        // Leased only for the atoms that layerOf() compares; the facts themselves need no request.
        // Layer 0 is reported as a standard window, any other layer as a dialog.
        auto x = connection_.lease();
        return {OmbryAXError::success, X11WindowList::layerOf(*facts, x->atoms()) == 0
                                           ? OmbryAX::standardWindow
                                           : OmbryAX::dialog};
    }
    if (attribute == OmbryAX::position || attribute == OmbryAX::size) {
        const std::optional<QRect> frame = facts->frame();
        if (!frame) {
            return {OmbryAXError::noValue, {}};
        }
        if (attribute == OmbryAX::size) {
            return {OmbryAXError::success, QSizeF(frame->size())};
        }
        // Only the position is converted to accessibility coordinates; the size is passed on as it
        // is.
        return {OmbryAXError::success,
                state_.coordinates().toAccessibilityPosition(frame->topLeft())};
    }
    return {OmbryAXError::attributeUnsupported, {}};
}

// Success means the request was sent, not that the window was raised: the window manager decides
// that and nothing here waits for it.
OmbryAXError X11Accessibility::performAction(const OmbryAXElement& element, const QString& action,
                                             double) {
    if (!isProcessTrusted()) {
        return OmbryAXError::apiDisabled;
    }
    if (action != OmbryAX::raise) {
        return OmbryAXError::actionUnsupported;
    }
    if (element.isApplication() || element.pid <= 0 || element.window > 0xFFFFFFFFull) {
        return OmbryAXError::invalidUIElement;
    }
    const std::optional<X11WindowFacts> facts = window(element);
    if (!facts) {
        return OmbryAXError::invalidUIElement;
    }
    auto x = connection_.lease();
    // Raising never brings back a minimised window.
    if (facts->hasState(x->atoms()[X11Atom::_NET_WM_STATE_HIDDEN])) {
        return OmbryAXError::cannotComplete;
    }
    // Source 2 (pager): honoured without focus-stealing checks.
    x11SendRootMessage(x->get(), x->root(), static_cast<xcb_window_t>(element.window),
                       x->atoms()[X11Atom::_NET_ACTIVE_WINDOW], {2, XCB_CURRENT_TIME, 0, 0, 0});
    // xcb buffers requests, so without the flush the message could sit in the queue until some
    // later call.
    x->flush();
    return OmbryAXError::success;
}
