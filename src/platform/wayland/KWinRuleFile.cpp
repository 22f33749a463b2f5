/*
 * Edits a text of [group] headers and key=value lines by splitting it into sections, changing the
 * list and joining it again. Both public functions take the same path: sections(), removal of the
 * group, listed() and setListed() to bring [General] in line, then text(). Lines are held as raw
 * strings, so comments and unknown keys pass through untouched, while blank lines at the end of a
 * section are rewritten.
 */
#include "platform/wayland/KWinRuleFile.h"

#include <QStringList>

namespace {

struct Section {
    QString name; // "" for lines before the first group
    QStringList lines;
};

// The result starts with one unnamed section, so last() is valid before the first header has been
// seen.
QList<Section> sections(const QString& text) {
    QList<Section> result{{}};
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Splitting "a\n" gives "a" and "", and that empty last piece would otherwise become a
        // line of its own.
        if (i == lines.size() - 1 && line.isEmpty()) {
            break; // the final newline
        }
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            result.append({trimmed.mid(1, trimmed.size() - 2), {}});
        } else {
            result.last().lines.append(line);
        }
    }
    return result;
}

QString text(const QList<Section>& all) {
    QString out;
    for (const Section& s : all) {
        if (s.name.isEmpty() && s.lines.isEmpty()) {
            continue;
        }
        if (!s.name.isEmpty()) {
            if (!out.isEmpty() && !out.endsWith(QLatin1String("\n\n"))) {
                out += QLatin1Char('\n');
            }
            out += QLatin1Char('[') + s.name + QLatin1String("]\n");
        }
        QStringList lines = s.lines;
        // Dropping these leaves the gap to the separator above, so sections end up one blank line
        // apart whatever the input had.
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
            lines.removeLast();
        }
        for (const QString& line : std::as_const(lines)) {
            out += line + QLatin1Char('\n');
        }
    }
    return out;
}

// The first match wins, and a missing key gives an empty string. Requiring eq > 0 passes over
// lines without "=" and lines that begin with it.
QString value(const Section& s, const QString& key) {
    for (const QString& line : s.lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == key) {
            return line.mid(eq + 1).trimmed();
        }
    }
    return {};
}

// Matches lines the way value() does, so the line that was read is the one replaced; a missing key
// is appended.
void setValue(Section& s, const QString& key, const QString& v) {
    for (QString& line : s.lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == key) {
            line = key + QLatin1Char('=') + v;
            return;
        }
    }
    s.lines.append(key + QLatin1Char('=') + v);
}

/// Rewrites [General] so that "rules" lists names and "count" counts them.
void setListed(QList<Section>& all, const QStringList& names) {
    Section* general = nullptr;
    for (Section& s : all) {
        if (s.name == QLatin1String("General")) {
            general = &s;
        }
    }
    if (general == nullptr) {
        // Index 1 is the place right after the unnamed section that sections() puts first. The
        // pointer is taken after the insertion, which may move the elements.
        all.insert(1, Section{QStringLiteral("General"), {}});
        general = &all[1];
    }
    setValue(*general, QStringLiteral("count"), QString::number(names.size()));
    setValue(*general, QStringLiteral("rules"), names.join(QLatin1Char(',')));
}

// Skipping empty parts makes an empty "rules" give no names; otherwise it would give one empty
// name and a count that is one too high.
QStringList listed(const QList<Section>& all) {
    for (const Section& s : all) {
        if (s.name == QLatin1String("General")) {
            return value(s, QStringLiteral("rules")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    return {};
}

} // namespace

// The old copy of the group goes first, so a repeated call does not add a second one. With
// rules=a,b and group c, [General] ends up with count=3 and rules=a,b,c, and [c] stands last in
// the text.
QString KWinRuleFile::withRule(const QString& original, const QString& group,
                               const Entries& entries) {
    QList<Section> all = sections(original);
    all.removeIf([&group](const Section& s) { return s.name == group; });
    QStringList names = listed(all);
    if (!names.contains(group)) {
        names.append(group);
    }
    setListed(all, names);
    Section rule{group, {}};
    for (const auto& [key, v] : entries) {
        rule.lines.append(key + QLatin1Char('=') + v);
    }
    all.append(rule);
    return text(all);
}

// Cleans up half-finished states too: a group that is not listed, or a listed name without its
// group. With neither present the input is returned as it came, without the blank-line changes
// text() would make.
QString KWinRuleFile::withoutRule(const QString& original, const QString& group) {
    QList<Section> all = sections(original);
    const qsizetype before = all.size();
    all.removeIf([&group](const Section& s) { return s.name == group; });
    QStringList names = listed(all);
    if (all.size() == before && !names.contains(group)) {
        return original;
    }
    names.removeAll(group);
    setListed(all, names);
    return text(all);
}
