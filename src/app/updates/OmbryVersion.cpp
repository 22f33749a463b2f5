/*
 * Turns version text into lists of numbers and suffix runs, then orders two such lists. The public
 * functions all rely on parse(), so the validity check accepts exactly what the comparison can
 * handle. Parsing splits at the first hyphen, then at dots, and one bad piece rejects the whole
 * text. Comparison looks at the numbers first, then at whether a suffix exists, then at the suffix
 * words.
 */
#include "app/updates/OmbryVersion.h"

#include <QList>
#include <QStringList>

namespace {

// One run of a pre-release word: digits (compared as a number) or letters.
struct Run {
    bool numeric = false;
    quint64 number = 0;
    QString letters;
};

struct Parsed {
    QList<quint64> parts;
    /// Each dot-separated word of the suffix, as its runs.
    QList<QList<Run>> preRelease;
};

// ASCII only, unlike QChar::isDigit(), which also accepts decimal digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

std::optional<QList<Run>> parseWord(const QString& word) {
    if (word.isEmpty()) {
        return std::nullopt;
    }
    QList<Run> runs;
    qsizetype i = 0;
    while (i < word.size()) {
        Run run;
        run.numeric = isDigit(word[i]);
        const qsizetype start = i;
        // A run ends where the kind of character changes, so "rc10" yields the letters rc and then
        // the number 10.
        while (i < word.size() && (run.numeric ? isDigit(word[i]) : isAsciiLetter(word[i]))) {
            ++i;
        }
        if (i == start) {
            return std::nullopt; // neither a digit nor a letter
        }
        const QString text = word.mid(start, i - start);
        if (run.numeric) {
            // At most nine digits, leading zeros included, so the conversion below cannot
            // overflow.
            if (text.size() > 9) {
                return std::nullopt;
            }
            run.number = text.toULongLong();
        } else {
            // Lowercased here because compareRuns() compares case-sensitively; RC1 and rc1 come
            // out equal.
            run.letters = text.toLower();
        }
        runs.append(run);
    }
    return runs;
}

std::optional<Parsed> parse(const QString& text) {
    if (text.isEmpty() || text.size() > 64) {
        return std::nullopt;
    }
    // Only the first hyphen splits: "1.0-a-b" leaves the word a-b, which parseWord() rejects.
    // "1.0-" leaves one empty word and is rejected too.
    const qsizetype hyphen = text.indexOf(QLatin1Char('-'));
    const QString numbers = hyphen < 0 ? text : text.left(hyphen);
    Parsed parsed;
    if (hyphen >= 0) {
        for (const QString& word : text.mid(hyphen + 1).split(QLatin1Char('.'))) {
            const std::optional<QList<Run>> runs = parseWord(word);
            if (!runs) {
                return std::nullopt;
            }
            parsed.preRelease.append(*runs);
        }
    }
    // split() keeps empty parts, so "1..2", "1." and "-beta" all fail the check below.
    for (const QString& part : numbers.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 9) {
            return std::nullopt;
        }
        for (const QChar c : part) {
            if (!isDigit(c)) {
                return std::nullopt;
            }
        }
        parsed.parts.append(part.toULongLong());
    }
    return parsed;
}

int compareRuns(const QList<Run>& a, const QList<Run>& b) {
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        const Run& l = a[i];
        const Run& r = b[i];
        if (l.numeric != r.numeric) {
            return l.numeric ? -1 : 1; // numbers before letters
        }
        if (l.numeric && l.number != r.number) {
            return l.number < r.number ? -1 : 1;
        }
        if (!l.numeric) {
            const int order = QString::compare(l.letters, r.letters);
            if (order != 0) {
                return order < 0 ? -1 : 1;
            }
        }
    }
    // The shared runs are all equal here, so the shorter word is the earlier one: rc before rc1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

std::optional<int> ombryCompareVersions(const QString& a, const QString& b) {
    const std::optional<Parsed> left = parse(a);
    const std::optional<Parsed> right = parse(b);
    if (!left || !right) {
        return std::nullopt;
    }
    const qsizetype count = qMax(left->parts.size(), right->parts.size());
    for (qsizetype i = 0; i < count; ++i) {
        // value() gives 0 past the end of the shorter list, where plain indexing would be out of
        // range.
        const quint64 l = left->parts.value(i, 0);
        const quint64 r = right->parts.value(i, 0);
        if (l != r) {
            return l < r ? -1 : 1;
        }
    }
    // A pre-release comes before its release.
    if (left->preRelease.isEmpty() != right->preRelease.isEmpty()) {
        return left->preRelease.isEmpty() ? 1 : -1;
    }
    // Word by word; with equal words, the one with more words is later.
    const QList<QList<Run>>& l = left->preRelease;
    const QList<QList<Run>>& r = right->preRelease;
    for (qsizetype i = 0; i < qMin(l.size(), r.size()); ++i) {
        if (const int order = compareRuns(l[i], r[i]); order != 0) {
            return order;
        }
    }
    return l.size() == r.size() ? 0 : (l.size() < r.size() ? -1 : 1);
}

bool ombryIsVersion(const QString& text) {
    return parse(text).has_value();
}

QString ombryLeadingVersionNumbers(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && end < 64 && (isDigit(text[end]) || text[end] == QLatin1Char('.'))) {
        ++end;
    }
    QString numbers = text.left(end);
    // "9.0.beta" is cut to "9.0." and then to "9.0". Empty inner parts are not repaired: "1..2"
    // fails the check below and gives an empty string.
    while (numbers.endsWith(QLatin1Char('.'))) {
        numbers.chop(1);
    }
    return ombryIsVersion(numbers) ? numbers : QString();
}
