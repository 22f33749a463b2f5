#pragma once

// Text from other programs (window titles, application names) on its way to
// a terminal. A title may hold anything: a line break would split one record
// into two, an escape sequence would recolour or retitle the user's terminal,
// a bidirectional override would make the rest of the line read backwards.

#include <QString>

namespace OmbryTerminalText {

/// text with every control character (C0, DEL, C1), every line or paragraph
/// separator and every bidirectional embedding, override, isolate or mark
/// written as a visible escape: "\n", "\t", "\r" and "\e" for the common
/// ones, "\xNN" for the other controls below U+0100, "\u{NNNN}" for the
/// rest. Everything else, backslashes included, passes unchanged.
QString printable(const QString& text);

/// Like printable for each line of text, keeping its line ends: for answers
/// of several records.
QString printableLines(const QString& text);

} // namespace OmbryTerminalText
