#pragma once

// Which X server a DISPLAY text names, as one stable word. The instance
// socket is named by it, so that every spelling of one display (":5",
// ":5.0", "unix:5", "localhost:5", "unix/:5", this host's own name) finds
// the same running instance instead of starting a second one on the same
// screen.

#include <QString>

namespace OmbryDisplayKey {

/// The display as the server identifies it: the screen is dropped, a host
/// that means this machine (none, "unix", "localhost", a loopback address,
/// this host's name, with or without a "unix/", "local/", "tcp/" or
/// "inet…/" protocol) becomes the local form ":N"; another host stays,
/// lower-cased, as "host:N". Text that is no display name (no ":N") is
/// returned unchanged, so it still names something of its own.
QString canonical(const QString& display);

/// canonical(display) made safe for a file name: letters, digits, '.' and
/// '-' kept, everything else '_', at most 64 characters; "none" for an
/// empty display.
QString fileWord(const QString& display);

} // namespace OmbryDisplayKey
