#pragma once

// What the compositor's layout tree says about outputs and windows, read from
// the JSON answer to get_tree. Coordinates are the compositor's layout
// coordinates (origin top-left, y down). Pure value type.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SwayOutput {
    QString name;
    /// The whole output.
    QRect rect;
    /// Its visible workspace: the output less bars and panels.
    QRect workArea;

    bool operator==(const SwayOutput&) const = default;
};

struct SwayWindow {
    /// The container id; what `[con_id=…]` commands name.
    qint64 id = 0;
    qint32 pid = 0;
    /// The Wayland app id, or the X11 class of an Xwayland window; "" when
    /// the client set neither.
    QString appId;
    QString title;
    /// The frame, borders and title bar included.
    QRect rect;
    /// Shown now (on a visible workspace, not hidden behind a tab).
    bool visible = false;
    /// In the scratchpad: the compositor's counterpart of minimised.
    bool scratchpad = false;
    bool floating = false;
    bool focused = false;

    bool operator==(const SwayWindow&) const = default;
};

struct SwayLayout {
    /// Active outputs in the tree's order.
    QList<SwayOutput> outputs;
    /// Every window, front to back: the focused window first, floating
    /// windows before the tiled windows of their workspace, each group in
    /// the order it was last focused, scratchpad windows last.
    QList<SwayWindow> windows;

    /// The focused window, if a window has the focus.
    std::optional<SwayWindow> focusedWindow() const;
    /// The window with this container id.
    std::optional<SwayWindow> window(qint64 id) const;
    /// The output screen coordinates are measured from: the one at the
    /// layout origin, else the first.
    std::optional<SwayOutput> primaryOutput() const;

    bool operator==(const SwayLayout&) const = default;

    /// Reads a get_tree answer; nothing when it is not a layout tree.
    static std::optional<SwayLayout> fromTreeJson(const QByteArray& json);
};
