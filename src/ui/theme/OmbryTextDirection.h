#pragma once

// Text that must follow the interface's writing direction whatever script it
// starts with. Qt lays a paragraph out in the direction of its first strong
// letter, so a line that begins with a Latin name would sit on the left of a
// right-to-left interface; these helpers pin it to the interface's side, and
// write digits as the interface language writes them.

#include <Qt>

class QLabel;
class QString;

/// Aligns label to the leading side of the interface language (right for
/// Arabic and Urdu), with vertical as its vertical alignment, whatever the
/// direction of the text it shows.
void ombryAlignToInterface(QLabel* label, Qt::Alignment vertical = Qt::AlignVCenter);

/// The leading side of the interface language as an absolute alignment.
Qt::Alignment ombryInterfaceLeading();

/// text with every left-to-right run among right-to-left words (a Latin
/// name, a path, a key combination, with the spaces between its words) set
/// apart as a left-to-right isolate (U+2066 … U+2069), so the bidirectional
/// algorithm keeps the run in its written order: "(~/.config/autostart)"
/// stays as written inside Arabic. Brackets and sentence punctuation around
/// a run stay outside it and mirror with the sentence; a lone number is left
/// to the algorithm. Text without right-to-left letters, or with isolates
/// already, comes back unchanged.
QString ombryIsolateLeftToRight(const QString& text);

/// For a right-to-left interface: text with its left-to-right runs isolated
/// and, when it holds right-to-left letters, a right-to-left mark in front,
/// so the line reads from the right even when it starts with a Latin word
/// ("OMBRY / عام"). Otherwise text unchanged.
QString ombryInterfaceText(const QString& text);

/// text with its ASCII digits written in the interface language's digits
/// (Arabic-Indic in Arabic, for instance), so a clock matches the numbers
/// around it.
QString ombryLocalDigits(const QString& text);
