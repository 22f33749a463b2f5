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
};

namespace WaylandOutputMatch {

/// The index in outputs of the output named name, else the one whose
/// rectangle is rect, else the only one at rect's top-left corner, else
/// the only output there is; nothing when none of these settles it (the
/// compositor then has to choose).
std::optional<qsizetype> find(const QList<WaylandOutputFacts>& outputs, const QString& name,
                              const QRect& rect);

} // namespace WaylandOutputMatch
