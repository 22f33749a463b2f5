/*
 * Works out where a window goes from the get_outputs answer and builds the sway command that puts
 * it there. The two functions share no state: the caller feeds the point from the first into the
 * second.
 */
#include "platform/wayland/SwayPanelPlacement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <algorithm>

namespace SwayPanelPlacement {

std::optional<QPoint> topRightOfFocusedOutput(const QByteArray& outputsJson, QSize size,
                                              int margin) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(outputsJson, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    std::optional<QRect> chosen;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject output = value.toObject();
        if (!output.value(QStringLiteral("active")).toBool()) {
            continue;
        }
        const QJsonObject r = output.value(QStringLiteral("rect")).toObject();
        const QRect rect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                         r.value(QStringLiteral("width")).toInt(),
                         r.value(QStringLiteral("height")).toInt());
        if (rect.isEmpty()) {
            continue;
        }
        if (output.value(QStringLiteral("focused")).toBool()) {
            chosen = rect;
            break;
        }
        // Holds the first usable output as a fallback while the loop goes on looking for a focused
        // one.
        if (!chosen) {
            chosen = rect;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    // QRect::right() is left + width - 1, hence the + 1. For an output 1920 wide at 0, margin 16
    // and width 400, x is 1504; a window 2000 wide would give -96 and is held at 0.
    const int x = std::max(chosen->left(), chosen->right() + 1 - margin - size.width());
    return QPoint(x, chosen->top() + margin);
}

QString placeCommand(qint64 pid, const QString& title, QPoint topLeft) {
    QString literal;
    for (const QChar c : title) {
        // The backslash is in the set itself, so one in the title is doubled. The title a.b
        // becomes a\.b, which no longer matches axb.
        if (QStringLiteral("\\^$.|?*+()[]{}").contains(c)) {
            literal += QLatin1Char('\\');
        }
        if (c == QLatin1Char('"')) {
            literal += QLatin1Char('\\');
        }
        literal += c;
    }
    // Commas keep the criteria in force for all three commands, where a semicolon would end their
    // reach.
    return QStringLiteral(
               "[pid=%1 title=\"^%2$\"] floating enable, border none, move absolute position %3 %4")
        .arg(pid)
        .arg(literal)
        .arg(topLeft.x())
        .arg(topLeft.y());
}

} // namespace SwayPanelPlacement
