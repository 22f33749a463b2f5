#pragma once

// Where a window anchored at the top right goes on sway, and the command that
// puts it there. sway gives a client no say in where its toplevel opens (it
// centres floating windows), so the application asks over IPC. The output
// "with the pointer" is sway's focused output: focus follows the pointer
// across outputs, and get_outputs says which one has it. Pure functions.

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace SwayPanelPlacement {

/// The top-left corner, in layout coordinates, of a window of size placed
/// margin in from the top and right edges of the focused active output in
/// outputsJson (the answer to get_outputs); the first active output when
/// none is focused. Nothing when the answer is malformed or no output is
/// active. The window's left edge never leaves the output.
std::optional<QPoint> topRightOfFocusedOutput(const QByteArray& outputsJson, QSize size,
                                              int margin);

/// The command that floats the window of process pid titled exactly title
/// and moves its top-left corner to topLeft, without a frame (the window
/// draws its own rounded edge). The title is matched as a
/// literal (regular-expression characters and quotes escaped).
QString placeCommand(qint64 pid, const QString& title, QPoint topLeft);

} // namespace SwayPanelPlacement
