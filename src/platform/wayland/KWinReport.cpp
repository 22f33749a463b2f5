/*
 * Turns one JSON report into a SwayLayout, or into nothing when the text does not have the
 * expected shape. parse() checks the two top-level arrays first, so numberFor, which may change
 * the caller's state, is not called for a report that is refused. Outputs keep the report's order,
 * while windows are collected with their stack value and sorted before they enter the layout.
 */
#include "platform/wayland/KWinReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A missing key reads as 0, so an object without these keys gives an empty rectangle, which
// parse() tests for.
QRect rectOf(const QJsonObject& o, const char* x, const char* y, const char* w, const char* h) {
    return QRect(o.value(QLatin1String(x)).toInt(), o.value(QLatin1String(y)).toInt(),
                 o.value(QLatin1String(w)).toInt(), o.value(QLatin1String(h)).toInt());
}

} // namespace

std::optional<SwayLayout> KWinReport::parse(const QByteArray& json, const NumberFor& numberFor) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QJsonValue outputs = root.value(QLatin1String("outputs"));
    const QJsonValue windows = root.value(QLatin1String("windows"));
    if (!outputs.isArray() || !windows.isArray()) {
        return std::nullopt;
    }
    SwayLayout layout;
    for (const QJsonValue& value : outputs.toArray()) {
        const QJsonObject o = value.toObject();
        SwayOutput output;
        output.name = o.value(QLatin1String("name")).toString();
        output.rect = rectOf(o, "x", "y", "w", "h");
        output.workArea = rectOf(o, "wx", "wy", "ww", "wh");
        // Without a usable work area the whole output counts as free.
        if (output.workArea.isEmpty()) {
            output.workArea = output.rect;
        }
        if (!output.rect.isEmpty()) {
            layout.outputs.append(output);
        }
    }
    struct Stacked {
        SwayWindow window;
        int stack = 0;
    };
    QList<Stacked> stacked;
    for (const QJsonValue& value : windows.toArray()) {
        const QJsonObject o = value.toObject();
        const QString kwinId = o.value(QLatin1String("id")).toString();
        // Without an id the window could not be recognised in the next report, so it is left out
        // and gets no number.
        if (kwinId.isEmpty()) {
            continue;
        }
        SwayWindow w;
        w.pid = o.value(QLatin1String("pid")).toInt();
        w.appId = o.value(QLatin1String("appId")).toString();
        w.title = o.value(QLatin1String("title")).toString();
        w.id = numberFor(kwinId, w.title, w.pid);
        w.rect = rectOf(o, "x", "y", "w", "h");
        w.scratchpad = o.value(QLatin1String("minimized")).toBool();
        // A missing "visible" counts as true, but a minimised window stays hidden whatever the
        // script says there.
        w.visible = o.value(QLatin1String("visible")).toBool(true) && !w.scratchpad;
        w.floating = true;
        w.focused = o.value(QLatin1String("active")).toBool();
        stacked.append({w, o.value(QLatin1String("stack")).toInt()});
    }
    // Descending order puts the front window first: stack values 0, 2, 1 come out as 2, 1, 0.
    // Equal values keep the report's order.
    std::stable_sort(stacked.begin(), stacked.end(),
                     [](const Stacked& a, const Stacked& b) { return a.stack > b.stack; });
    for (const Stacked& s : std::as_const(stacked)) {
        layout.windows.append(s.window);
    }
    return layout;
}
