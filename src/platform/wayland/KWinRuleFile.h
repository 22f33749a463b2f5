#pragma once

// Our window rule in KWin's rule file (kwinrulesrc): one group of our own,
// named in [General] "rules" and counted in "count", added at start and
// taken out again at quit, every other line of the user's file kept as it
// was. Pure text functions, so the edit is tested without KWin.

#include <QList>
#include <QPair>
#include <QString>

namespace KWinRuleFile {

using Entries = QList<QPair<QString, QString>>;

/// text with the group (replaced if there) holding entries, listed in
/// [General].
QString withRule(const QString& text, const QString& group, const Entries& entries);

/// text without the group and without its name in [General]; text itself
/// when the group is not there.
QString withoutRule(const QString& text, const QString& group);

} // namespace KWinRuleFile
