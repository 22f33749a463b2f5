#pragma once

// What our KWin script reports: every window KWin manages and every
// output, as one JSON object, read into the layout value the Wayland
// backends share. Pure function; the caller keeps the window numbers.

#include "platform/wayland/SwayLayout.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace KWinReport {

/// The number a window keeps for its life, from KWin's id for it (a UUID),
/// its caption and its process.
using NumberFor = std::function<qint64(const QString& kwinId, const QString& title, qint32 pid)>;

/// Reads one report: {"outputs":[{name,x,y,w,h,wx,wy,ww,wh}],
/// "windows":[{id,pid,appId,title,x,y,w,h,active,minimized,visible,stack}]}.
/// The windows come out front to back (highest "stack" first), with
/// minimised windows counted as hidden ("scratchpad") like sway's. Nothing
/// when json is not such an object.
std::optional<SwayLayout> parse(const QByteArray& json, const NumberFor& numberFor);

} // namespace KWinReport
