#pragma once

// One row of the window server's window list, as the server gives it. Every
// field is optional: a row may lack a key, and a value of the wrong type is
// delivered as absent.

#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>

struct OmbryWindowListRow {
    /// The window number (X11: the top-level client window id).
    std::optional<qint64> number;
    /// The owning process.
    std::optional<qint32> ownerPID;
    /// The stacking layer; 0 is the layer of ordinary application windows.
    std::optional<qint64> layer;
    /// The window's bounds in screen coordinates (origin bottom-left of the
    /// primary screen, y up).
    std::optional<QRectF> bounds;
    /// The window's opacity, 0…1.
    std::optional<double> alpha;
    /// The window's title.
    std::optional<QString> name;
    /// The owning application's name.
    std::optional<QString> ownerName;
    /// Whether the window is on screen now.
    std::optional<bool> onScreen;
    /// The window this one belongs to, as a dialog belongs to its parent
    /// (X11: WM_TRANSIENT_FOR), possibly of another process.
    std::optional<qint64> parentNumber;

    bool operator==(const OmbryWindowListRow&) const = default;
};
