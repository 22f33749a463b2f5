#pragma once

// The one command the shared Wayland ports send ("[con_id=N] focus"),
// carried out by GNOME Shell through our extension: N is the shell's window
// id. Thread-safe, as the bridge's calls are.

#include "platform/wayland/GnomeShellBridge.h"
#include "platform/wayland/SwayIpcClient.h"

#include <QRegularExpression>

class GnomeShellCommands final : public SwayIpcClient {
public:
    explicit GnomeShellCommands(GnomeShellBridge& bridge)
        : SwayIpcClient(QString()), bridge_(bridge) {}

    bool runCommand(const QString& command, int) override {
        static const QRegularExpression focus(QStringLiteral("^\\[con_id=(\\d+)\\] focus$"));
        const QRegularExpressionMatch match = focus.match(command);
        return match.hasMatch() && bridge_.activate(match.captured(1).toULongLong());
    }

private:
    GnomeShellBridge& bridge_;
};
