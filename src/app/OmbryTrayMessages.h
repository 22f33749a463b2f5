#pragma once

// Qt's own diagnostics as the tray application passes them on: the font
// database's notes about fonts without OpenType tables for a script (printed
// for every installed font whenever a fallback is searched) are dropped; a
// broken X or Wayland connection, which the toolkit answers by ending the
// process, is announced in the application's own words first.

#include <QString>

/// Installs the filter for the whole process (before QApplication exists).
void ombryInstallTrayMessageHandler();

/// What the filter does with one message: nothing (drop it) or the line the
/// application prints before passing the message on.
enum class OmbryTrayMessageAction { pass, drop, lostDisplay };
OmbryTrayMessageAction ombryTrayMessageAction(const QString& message);

/// The sentence that announces the lost connection, in the interface's
/// language: the Wayland compositor's on a Wayland session, else the X
/// display's.
QString ombryLostDisplayMessage(bool wayland);
