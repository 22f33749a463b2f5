#pragma once

// The window facts GNOME Shell reports through our extension (the JSON
// answer of its GetWindows call), read into the layout value the Wayland
// ports share. Coordinates stay the shell's (origin top-left of the layout,
// y down). Pure.

#include "platform/wayland/SwayLayout.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace GnomeShellLayout {

/// The app id our backdrop toplevels carry: a fixed prefix and the
/// backdrop's number, so the window list names them by that number.
QString backdropAppId(qint64 number);

/// The number in a backdrop's app id; nothing for any other app id.
std::optional<qint64> backdropNumber(const QString& appId);

/// Reads a GetWindows answer: the monitors as outputs (the primary first),
/// the windows front to back as the shell stacks them. Our backdrops are
/// listed under their own numbers; docks, the desktop and other helper
/// windows are left out. Nothing when json is not such an answer.
std::optional<SwayLayout> fromJson(const QByteArray& json);

} // namespace GnomeShellLayout
