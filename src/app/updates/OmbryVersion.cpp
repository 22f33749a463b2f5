#include "app/updates/OmbryVersion.h"

#include <QList>
#include <QStringList>

namespace {

struct Parsed {
    QList<quint64> parts;
    QString preRelease;
};

std::optional<Parsed> parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 64) {
        return std::nullopt;
    }
    const qsizetype hyphen = trimmed.indexOf(QLatin1Char('-'));
    const QString numbers = hyphen < 0 ? trimmed : trimmed.left(hyphen);
    Parsed parsed;
    parsed.preRelease = hyphen < 0 ? QString() : trimmed.mid(hyphen + 1);
    if (hyphen >= 0 && parsed.preRelease.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& part : numbers.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 9) {
            return std::nullopt;
        }
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return std::nullopt;
            }
        }
        parsed.parts.append(part.toULongLong());
    }
    return parsed;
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
    const int order = QString::compare(left->preRelease, right->preRelease, Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool ombryIsVersion(const QString& text) {
    return parse(text).has_value();
}
