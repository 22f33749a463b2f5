#pragma once

// Which of the compositor's wl_outputs is the output the layout names. sway
// gives names on both sides; KWin's script cannot tell output names, so its
// outputs are matched by where they are: the logical rectangle a wl_output
// announces (its position, and its current mode divided by its scale) or at
// least its position, which stays right when a fractional scale makes the
// size inexact. Pure function.

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

struct WaylandOutputFacts {
    /// From wl_output.name (version 4); "" when not told.
    QString name;
    /// Layout coordinates; empty until the geometry and mode arrived.
    QRect rect;
    /// The wl_output global's name (never 0).
    quint32 id = 0;
};

/// A backdrop's layer surface: the output the layout meant it for.
struct WaylandSurfaceOutput {
    QString name;
    QRect rect;
};

namespace WaylandOutputMatch {

/// The index in outputs of the output named name, else the one whose
/// rectangle is rect, else the only one at rect's top-left corner, else
/// the only output there is; nothing when none of these settles it (the
/// compositor then has to choose).
std::optional<qsizetype> find(const QList<WaylandOutputFacts>& outputs, const QString& name,
                              const QRect& rect);

/// The output (its id) each surface belongs on now; 0 where none is its
/// own yet, and the surface waits: a monitor the layout already lists but
/// whose wl_output has not come, or an output gone before the layout
/// dropped it. Each output carries one surface at most, given out in
/// rounds: by name, then by the same rectangle, then by the only output at
/// the rectangle's corner; a last surface and a last output both left over
/// go together when that output's facts have not arrived yet or it is the
/// only output there is. A surface whose answer differs from the output it is on
/// moves (none before: it is made; none now: it goes).
QList<quint32> assign(const QList<WaylandOutputFacts>& outputs,
                      const QList<WaylandSurfaceOutput>& surfaces);

} // namespace WaylandOutputMatch
