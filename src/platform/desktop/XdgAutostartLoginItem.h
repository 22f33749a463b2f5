#pragma once

// The login item as an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/com.ulvenor.ombry.desktop, whose Exec is this
// executable's absolute path. Enabled means the entry is there, valid
// ([Desktop Entry] with Type=Application and an Exec) and not Hidden=true.

#include "platform/LoginItemPort.h"

class XdgAutostartLoginItem final : public LoginItemPort {
public:
    /// executable: the absolute path to start at login; empty means this
    /// process's own executable, as installed (see installedExecutable).
    explicit XdgAutostartLoginItem(QString executable = QString());

    OmbryLoginItemStatus status() const override;
    std::optional<QString> registerItem() override;
    std::optional<QString> unregisterItem() override;

    /// The entry's path, from the environment at every call.
    static QString entryPath();

    /// path quoted as one Exec argument by the Desktop Entry rules (quoted
    /// when it holds a reserved character, `"` ` $ \ escaped inside the
    /// quotes, % doubled), then escaped as a string value (\ → \\).
    static QString execValue(const QString& path);

    /// The program the entry should start, given running, the target of
    /// /proc/self/exe, and onPath, the program of this name found on PATH.
    /// running as it is while its file exists; after a package upgrade or
    /// removal replaced it (the kernel adds " (deleted)"), the file now at
    /// that path, else onPath. Empty when neither exists.
    static QString installedExecutable(const QString& running, const QString& onPath);

    /// The text of the entry for executable.
    static QString entryText(const QString& executable);

    /// Reads an entry's text: whether it counts as enabled.
    static bool isEnabledEntry(const QByteArray& text);

private:
    QString executable() const;

    QString executable_;
};
