#pragma once

// The value types of the accessibility port: elements, attribute values and
// error codes, shaped after the accessibility API that reads other
// applications' windows.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <variant>

/// An accessibility element: an application (window == 0) or one of its
/// top-level windows. Plain value; valid on any thread.
struct OmbryAXElement {
    qint32 pid = 0;
    /// Backend's window handle (X11: the client window id, the same number
    /// the window list gives the window); 0 for the application element.
    quint64 window = 0;

    static OmbryAXElement application(qint32 pid) { return {pid, 0}; }
    bool isApplication() const { return window == 0; }
    bool operator==(const OmbryAXElement&) const = default;
};

/// An attribute's value. std::monostate is "no value". A point is a position
/// with the top-left corner of the primary screen as origin and y downwards;
/// a size is in points.
using OmbryAXValue = std::variant<std::monostate, bool, double, QString, QPointF, QSizeF,
                                  OmbryAXElement, QList<OmbryAXElement>>;

enum class OmbryAXError {
    success,
    failure,
    /// The application did not answer within the messaging timeout.
    cannotComplete,
    attributeUnsupported,
    actionUnsupported,
    noValue,
    invalidUIElement,
    /// Accessibility is not available to this process.
    apiDisabled,
};

struct OmbryAXResult {
    OmbryAXError error = OmbryAXError::failure;
    OmbryAXValue value;

    bool succeeded() const { return error == OmbryAXError::success; }
};

/// Attribute and action names understood by every backend.
namespace OmbryAX {
inline const QString focusedWindow = QStringLiteral("AXFocusedWindow");
inline const QString windows = QStringLiteral("AXWindows");
inline const QString minimized = QStringLiteral("AXMinimized");
inline const QString position = QStringLiteral("AXPosition");
inline const QString size = QStringLiteral("AXSize");
inline const QString title = QStringLiteral("AXTitle");
/// A window's kind: standardWindow, or dialog for dialogs, panels and every
/// window that belongs to another (X11: not an ordinary window, see the
/// window list's layers).
inline const QString subrole = QStringLiteral("AXSubrole");
inline const QString standardWindow = QStringLiteral("AXStandardWindow");
inline const QString dialog = QStringLiteral("AXDialog");
/// Whether a window draws its own frame with rounded corners (X11: a
/// client-side decorated window, which announces its invisible margin).
inline const QString roundedFrame = QStringLiteral("OmbryRoundedFrame");
inline const QString raise = QStringLiteral("AXRaise");
} // namespace OmbryAX
