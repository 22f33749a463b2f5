/*
 * Flattens the compositor's nested JSON tree into one list of outputs and one of windows.
 * fromTreeJson visits the root's children in focus order and passes workspaces to collectWindows,
 * which recurses and appends the windows it meets to a list shared by the whole walk.
 * Front-to-back order is therefore simply visiting order, decided in childrenFrontToBack.
 * Scratchpad windows gather in a list of their own, joined on last, and outputs are put back into
 * tree order at the end. The lookups at the bottom scan the finished lists.
 */
#include "platform/wayland/SwayLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Missing keys read as 0, so a node without a rect yields an empty rectangle at the origin instead
// of an error.
QRect rectOf(const QJsonObject& node) {
    const QJsonObject r = node.value(QLatin1String("rect")).toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

// JSON numbers pass through double, which is exact for integers up to 2^53. A node without an id
// gets -1.
qint64 idOf(const QJsonObject& node) {
    return static_cast<qint64>(node.value(QLatin1String("id")).toDouble(-1));
}

// Remembers which array a child came from, which can't be told once both groups are in one list.
struct Child {
    QJsonObject node;
    bool floating = false;
};

/// The children of node (tiled and floating), floating first, each group in
/// the order the node's focus list gives (most recently focused first);
/// children the focus list does not name keep their order after the others.
QList<Child> childrenFrontToBack(const QJsonObject& node) {
    QList<qint64> focusOrder;
    for (const QJsonValue& id : node.value(QLatin1String("focus")).toArray()) {
        focusOrder.append(static_cast<qint64>(id.toDouble(-1)));
    }
    auto ordered = [&focusOrder](const QJsonArray& array, bool floating) {
        QList<Child> children;
        for (const QJsonValue& child : array) {
            if (child.isObject()) {
                children.append({child.toObject(), floating});
            }
        }
        // Ids missing from the focus list share the rank focusOrder.size(), so they tie behind the
        // named ones and the stable sort keeps their array order. With focus [7, 5] and children
        // 5, 6, 7 the ranks are 1, 2, 0 and the result is 7, 5, 6.
        std::stable_sort(children.begin(), children.end(),
                         [&focusOrder](const Child& a, const Child& b) {
                             qsizetype ia = focusOrder.indexOf(idOf(a.node));
                             qsizetype ib = focusOrder.indexOf(idOf(b.node));
                             ia = ia < 0 ? focusOrder.size() : ia;
                             ib = ib < 0 ? focusOrder.size() : ib;
                             return ia < ib;
                         });
        return children;
    };
    // Floating children lead even when a tiled sibling had the focus more recently, because they
    // are drawn above the tiled ones.
    QList<Child> result = ordered(node.value(QLatin1String("floating_nodes")).toArray(), true);
    result.append(ordered(node.value(QLatin1String("nodes")).toArray(), false));
    return result;
}

// Passed by value down the recursion: the list is a reference and so common to the whole walk,
// while the two flags belong to one branch.
struct Walk {
    QList<SwayWindow>& windows;
    bool scratchpad = false;
    bool floating = false;
};

// Depth first: a window ends the descent, and other nodes are searched through their children. A
// node that is neither a window nor a parent adds nothing.
void collectWindows(const QJsonObject& node, Walk walk) {
    const QString type = node.value(QLatin1String("type")).toString();
    if (type == QLatin1String("floating_con")) {
        walk.floating = true;
    }
    // Both tests are needed: the pid key tells a window from a container that merely groups
    // others, and the type keeps outputs and workspaces from being taken for windows.
    const bool isView = node.contains(QLatin1String("pid")) &&
                        (type == QLatin1String("con") || type == QLatin1String("floating_con"));
    if (isView) {
        SwayWindow window;
        window.id = idOf(node);
        window.pid = node.value(QLatin1String("pid")).toInt();
        window.appId = node.value(QLatin1String("app_id")).toString();
        // A null or absent app_id reads as an empty string, so Xwayland windows reach this
        // fallback too.
        if (window.appId.isEmpty()) {
            window.appId = node.value(QLatin1String("window_properties"))
                               .toObject()
                               .value(QLatin1String("class"))
                               .toString();
        }
        window.title = node.value(QLatin1String("name")).toString();
        window.rect = rectOf(node);
        window.scratchpad = walk.scratchpad;
        // The scratchpad flag overrules whatever the node itself says about visibility.
        window.visible = !walk.scratchpad && node.value(QLatin1String("visible")).toBool();
        window.floating = walk.floating;
        window.focused = node.value(QLatin1String("focused")).toBool();
        walk.windows.append(window);
        return;
    }
    for (const Child& child : childrenFrontToBack(node)) {
        // A fresh copy for each child keeps one floating child from marking its siblings, while
        // anything nested below a floating container inherits the flag.
        Walk inner = walk;
        inner.floating = walk.floating || child.floating;
        collectWindows(child.node, inner);
    }
}

} // namespace

// Empty when the focus rests on something that is not a window, such as an empty workspace.
std::optional<SwayWindow> SwayLayout::focusedWindow() const {
    for (const SwayWindow& w : windows) {
        if (w.focused) {
            return w;
        }
    }
    return std::nullopt;
}

std::optional<SwayWindow> SwayLayout::window(qint64 id) const {
    for (const SwayWindow& w : windows) {
        if (w.id == id) {
            return w;
        }
    }
    return std::nullopt;
}

// With outputs at (1920,0) and (0,0) the second is chosen. If none sits at the origin, the first
// in tree order serves, which stays put while the focus moves.
std::optional<SwayOutput> SwayLayout::primaryOutput() const {
    for (const SwayOutput& o : outputs) {
        if (o.rect.topLeft() == QPoint(0, 0)) {
            return o;
        }
    }
    if (outputs.isEmpty()) {
        return std::nullopt;
    }
    return outputs.first();
}

// Returns nothing for unparsable JSON or a root of another type. A valid root without children
// gives an empty layout instead, so callers can tell failure from an empty desktop.
std::optional<SwayLayout> SwayLayout::fromTreeJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("type")).toString() != QLatin1String("root")) {
        return std::nullopt;
    }
    SwayLayout layout;
    QList<SwayWindow> scratchpad;
    // Outputs in focus order, so the focused output's windows come first.
    for (const Child& child : childrenFrontToBack(root)) {
        const QJsonObject& output = child.node;
        if (output.value(QLatin1String("type")).toString() != QLatin1String("output")) {
            continue;
        }
        const QString name = output.value(QLatin1String("name")).toString();
        if (name == QLatin1String("__i3")) {
            // The hidden output that holds the scratchpad workspace.
            collectWindows(output, Walk{scratchpad, true, false});
            continue;
        }
        const QList<Child> workspaces = childrenFrontToBack(output);
        // The work area starts as the whole output, and stays so if the output has no workspace to
        // narrow it.
        SwayOutput entry{name, rectOf(output), rectOf(output)};
        if (!workspaces.isEmpty()) {
            // The output's most recently focused workspace is the visible one.
            entry.workArea = rectOf(workspaces.first().node);
        }
        // A missing "active" key counts as active. An inactive output is left out of the list, but
        // its windows are still collected below.
        if (output.value(QLatin1String("active")).toBool(true)) {
            layout.outputs.append(entry);
        }
        // Hidden workspaces are walked as well; their windows are told apart by the visible flag.
        for (const Child& workspace : workspaces) {
            collectWindows(workspace.node, Walk{layout.windows, false, false});
        }
    }
    // The tree's own output order for screens: it is the layout's, stable
    // while focus moves.
    QList<SwayOutput> stable;
    // The outer loop sets the order and the inner one looks up by name: outputs collected as B, A
    // with tree nodes A, B come out as A, B.
    for (const QJsonValue& value : root.value(QLatin1String("nodes")).toArray()) {
        const QString name = value.toObject().value(QLatin1String("name")).toString();
        for (const SwayOutput& o : std::as_const(layout.outputs)) {
            if (o.name == name) {
                stable.append(o);
            }
        }
    }
    layout.outputs = stable;
    // The focused window leads, wherever the walk found it.
    std::stable_partition(layout.windows.begin(), layout.windows.end(),
                          [](const SwayWindow& w) { return w.focused; });
    // Joined on after the partition, so scratchpad windows stay last whatever their focused flag
    // says.
    layout.windows.append(scratchpad);
    return layout;
}
