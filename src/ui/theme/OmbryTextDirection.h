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

/// text with its ASCII digits written in the interface language's digits
/// (Arabic-Indic in Arabic, for instance), so a clock matches the numbers
/// around it.
QString ombryLocalDigits(const QString& text);
