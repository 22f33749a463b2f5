/*
 * Converts the extension's JSON answer into the shared layout value, and maps backdrop numbers to
 * app ids and back. Text that is not an object with both lists is rejected whole, while a single
 * unusable monitor or window is just skipped. Windows keep the order in which they were listed.
 */
#include "platform/wayland/GnomeShellLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kBackdropPrefix = QStringLiteral("com.ulvenor.ombry.backdrop-");

// A member that is missing or not a whole number counts as 0, so an incomplete rectangle usually
// ends up empty rather than failing the parse.
QRect rectOf(const QJsonObject& o, const char* x, const char* y, const char* w, const char* h) {
    return QRect(o.value(QLatin1String(x)).toInt(), o.value(QLatin1String(y)).toInt(),
                 o.value(QLatin1String(w)).toInt(), o.value(QLatin1String(h)).toInt());
}

} // namespace

namespace GnomeShellLayout {

QString backdropAppId(qint64 number) {
    return kBackdropPrefix + QString::number(number);
}

std::optional<qint64> backdropNumber(const QString& appId) {
    if (!appId.startsWith(kBackdropPrefix)) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = appId.mid(kBackdropPrefix.size()).toLongLong(&ok);
    // Only positive numbers count: the prefix followed by "7" gives 7, while "0", "-3" or "x" give
    // nothing.
    return ok && number > 0 ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<SwayLayout> fromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (!root.value(QLatin1String("monitors")).isArray() ||
        !root.value(QLatin1String("windows")).isArray()) {
        return std::nullopt;
    }
    SwayLayout layout;
    for (const QJsonValue& value : root.value(QLatin1String("monitors")).toArray()) {
        const QJsonObject m = value.toObject();
        SwayOutput output;
        output.name = m.value(QLatin1String("name")).toString();
        output.rect = rectOf(m, "x", "y", "width", "height");
        output.workArea = rectOf(m, "workX", "workY", "workWidth", "workHeight");
        if (output.rect.isEmpty()) {
            continue;
        }
        // Puts the primary in front whatever its place in the list: A, B (primary), C becomes B,
        // A, C.
        if (m.value(QLatin1String("primary")).toBool()) {
            layout.outputs.prepend(output);
        } else {
            layout.outputs.append(output);
        }
    }
    for (const QJsonValue& value : root.value(QLatin1String("windows")).toArray()) {
        const QJsonObject o = value.toObject();
        const QString type = o.value(QLatin1String("type")).toString();
        if (type != QLatin1String("normal") && type != QLatin1String("dialog")) {
            continue;
        }
        SwayWindow w;
        w.appId = o.value(QLatin1String("appId")).toString();
        const double id = o.value(QLatin1String("id")).toDouble();
        // A backdrop goes by the number we gave it, other windows by the shell's id. JSON numbers
        // are doubles, so ids are exact up to 2^53.
        w.id = backdropNumber(w.appId).value_or(static_cast<qint64>(id));
        w.pid = o.value(QLatin1String("pid")).toInt();
        w.title = o.value(QLatin1String("title")).toString();
        w.rect = rectOf(o, "x", "y", "width", "height");
        w.scratchpad = o.value(QLatin1String("minimized")).toBool();
        // A minimized window is never visible here, even if the shell says so.
        w.visible = o.value(QLatin1String("visible")).toBool() && !w.scratchpad;
        w.floating = true;
        w.focused = o.value(QLatin1String("focused")).toBool();
        // A missing id reads as 0 and drops the window, so listed windows have positive ids.
        if (w.id <= 0) {
            continue;
        }
        layout.windows.append(w);
    }
    return layout;
}

} // namespace GnomeShellLayout
