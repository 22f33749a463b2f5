#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11RootMessage.h"

#include "platform/x11/X11QueryConnection.h"
#include "platform/x11/X11SharedState.h"
#include "platform/x11/X11WindowQuery.h"

#include <algorithm>

X11Accessibility::X11Accessibility(X11QueryConnection& connection, const X11SharedState& state)
    : connection_(connection), state_(state) {}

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

QList<X11WindowFacts> X11Accessibility::windowsOf(qint32 pid) {
    auto x = connection_.lease();
    std::optional<QList<xcb_window_t>> stacking = X11WindowQuery::windowListProperty(
        x->get(), x->root(), x->atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]);
    if (!stacking) {
        return {};
    }
    std::reverse(stacking->begin(), stacking->end());
    QList<X11WindowFacts> facts =
        X11WindowQuery::fetch(x->get(), x->root(), x->atoms(), *stacking, {});
    QList<X11WindowFacts> own;
    for (X11WindowFacts& f : facts) {
        if (f.exists && f.pid == pid) {
            own.append(std::move(f));
        }
    }
    return own;
}

std::optional<X11WindowFacts> X11Accessibility::window(const OmbryAXElement& element) {
    auto x = connection_.lease();
    QList<X11WindowFacts> facts = X11WindowQuery::fetch(
        x->get(), x->root(), x->atoms(), {static_cast<xcb_window_t>(element.window)}, {});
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
    if (element.pid <= 0 || element.window > 0xFFFFFFFFull) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (element.isApplication()) {
        if (attribute != OmbryAX::focusedWindow && attribute != OmbryAX::windows) {
            return {OmbryAXError::attributeUnsupported, {}};
        }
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
        const xcb_atom_t hidden = [this]() {
            auto x = connection_.lease();
            return x->atoms()[X11Atom::_NET_WM_STATE_HIDDEN];
        }();
        auto usable = [&](const X11WindowFacts& f) { return f.viewable && !f.hasState(hidden); };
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
        return {OmbryAXError::noValue, {}};
    }

    const std::optional<X11WindowFacts> facts = window(element);
    if (!facts) {
        return {OmbryAXError::invalidUIElement, {}};
    }
    if (attribute == OmbryAX::minimized) {
        auto x = connection_.lease();
        return {OmbryAXError::success, facts->hasState(x->atoms()[X11Atom::_NET_WM_STATE_HIDDEN])};
    }
    if (attribute == OmbryAX::title) {
        return {OmbryAXError::success, facts->title.value_or(QString())};
    }
    if (attribute == OmbryAX::position || attribute == OmbryAX::size) {
        const std::optional<QRect> frame = facts->frame();
        if (!frame) {
            return {OmbryAXError::noValue, {}};
        }
        if (attribute == OmbryAX::size) {
            return {OmbryAXError::success, QSizeF(frame->size())};
        }
        return {OmbryAXError::success,
                state_.coordinates().toAccessibilityPosition(frame->topLeft())};
    }
    return {OmbryAXError::attributeUnsupported, {}};
}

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
    x->flush();
    return OmbryAXError::success;
}
