/*
 * Turns text into a form whose control and direction characters are visible instead of being acted
 * on by a terminal. Each code point is tested and either copied or replaced by an escape; the line
 * variant applies this between line feeds.
 */
#include "app/core/OmbryTerminalText.h"

#include <QStringList>

namespace {

bool needsEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString escape(char32_t c) {
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    case 0x1B:
        return QStringLiteral("\\e");
    default:
        break;
    }
    if (c < 0x100) {
        return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
}

} // namespace

namespace OmbryTerminalText {

QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (needsEscape(c)) {
            out += escape(c);
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString printableLines(const QString& text) {
    // Splitting at line feeds alone leaves a carriage return in its line, so "a\r\nb" shows a
    // visible \r before the break.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = printable(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace OmbryTerminalText
