#pragma once

// The accessibility port: whether this process may read and move other
// applications' windows, and the element queries that do it. Every query
// carries its messaging timeout, so a hung application costs at most that
// long.
//
// Thread-safe: the geometry sampler and the window raiser call it from their
// serial queues, the controller from the main thread.

#include "platform/OmbryAXTypes.h"

class AccessibilityPort {
public:
    virtual ~AccessibilityPort() = default;

    /// Whether this process is trusted for accessibility now, without asking
    /// the user.
    virtual bool isProcessTrusted() const = 0;

    /// The same, after asking the system to prompt the user when the process
    /// is not trusted. The answer reflects the trust at the moment of the
    /// call; a later grant shows up in isProcessTrusted().
    virtual bool isProcessTrustedWithPrompt() = 0;

    /// Copies one attribute of element (see OmbryAX for names):
    /// - application: AXFocusedWindow (an element), AXWindows (a list of
    ///   elements, the application's own order, front to back);
    /// - window: AXMinimized (bool), AXPosition (QPointF, top-left origin of
    ///   the primary screen, y down), AXSize (QSizeF), AXTitle (QString).
    /// On success the value is set (it may still have an unexpected type,
    /// which callers must check); otherwise error says why.
    virtual OmbryAXResult copyAttribute(const OmbryAXElement& element, const QString& attribute,
                                        double timeoutSeconds) = 0;

    /// Copies several attributes of one element, answered as copyAttribute
    /// answers each, in the order asked. A backend may read the element once
    /// for all of them (the geometry sampler asks three of every window).
    virtual QList<OmbryAXResult> copyAttributes(const OmbryAXElement& element,
                                                const QList<QString>& attributes,
                                                double timeoutSeconds) {
        QList<OmbryAXResult> results;
        results.reserve(attributes.size());
        for (const QString& attribute : attributes) {
            results.append(copyAttribute(element, attribute, timeoutSeconds));
        }
        return results;
    }

    /// Performs an action on element (OmbryAX::raise brings a window to the
    /// front of its application). The result is informative only.
    virtual OmbryAXError performAction(const OmbryAXElement& element, const QString& action,
                                       double timeoutSeconds) = 0;

    /// Whether a query may wait on the application it asks about (up to its
    /// timeout, for a hung one): then callers keep queries off the main
    /// thread. A backend that asks only the window system never does, and
    /// its queries may run on the main thread.
    virtual bool mayWaitOnApplications() const { return true; }
};
