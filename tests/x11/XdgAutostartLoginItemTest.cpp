// The login item as an XDG autostart entry.
#include "platform/x11/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

// Checks the autostart entry from its text up to its file. The first two tests call the static
// helpers on plain strings: a path to its Exec value, and an entry's text to whether it counts as
// enabled. The other two drive register, status and unregister on real files, with XDG_CONFIG_HOME
// pointed into a temporary folder. That variable belongs to the whole process, so each of these
// saves the old value first and puts it back at its end.
TEST(XdgAutostartLoginItem, ExecQuotingFollowsTheDesktopEntryRules) {
    struct Case {
        QString path;
        QString exec;
    };
    // One backslash in a path ends up as four: quoting makes it two, and the string escapes double
    // both. A space alone only brings the quotes.
    const Case cases[] = {
        {"/usr/bin/ulvenor-ombry", "/usr/bin/ulvenor-ombry"},
        {"/opt/My Apps/ombry", "\"/opt/My Apps/ombry\""},
        // Inside quotes " ` $ \ get a backslash; then every backslash is
        // doubled by the string escapes of the file.
        {"/opt/a\"b", "\"/opt/a\\\\\"b\""},
        {"/opt/$HOME/x", "\"/opt/\\\\$HOME/x\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
        // % is a field code: doubled, quoted or not.
        {"/opt/100%/ombry", "/opt/100%%/ombry"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XdgAutostartLoginItem::execValue(c.path), c.exec) << qPrintable(c.path);
    }
}

TEST(XdgAutostartLoginItem, EnabledMeansPresentValidAndNotHidden) {
    EXPECT_TRUE(XdgAutostartLoginItem::isEnabledEntry(
        "[Desktop Entry]\nType=Application\nExec=/usr/bin/x\n"));
    EXPECT_FALSE(XdgAutostartLoginItem::isEnabledEntry(
        "[Desktop Entry]\nType=Application\nExec=/usr/bin/x\nHidden=true\n"));
    EXPECT_FALSE(XdgAutostartLoginItem::isEnabledEntry("[Desktop Entry]\nType=Application\n"));
    // The same keys count for nothing without a group header, or under another group as in the
    // next case.
    EXPECT_FALSE(XdgAutostartLoginItem::isEnabledEntry("Type=Application\nExec=/usr/bin/x\n"));
    EXPECT_FALSE(
        XdgAutostartLoginItem::isEnabledEntry("[Other]\nType=Application\nExec=/usr/bin/x\n"));
}

TEST(XdgAutostartLoginItem, RegistersAndUnregistersInTheConfigFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    XdgAutostartLoginItem item(QStringLiteral("/opt/My Apps/ulvenor-ombry"));
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::enabled);
    QFile file(config.path() + "/autostart/com.ulvenor.ombry.desktop");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match the whole line, so a missing quote or trailing
    // text fails.
    EXPECT_TRUE(file.readAll().contains("\nExec=\"/opt/My Apps/ulvenor-ombry\"\n"));
    file.close();

    // Another tool hid it: no longer counts as enabled.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);

    // The entry is hidden but its file still exists, so unregistering must delete it even though
    // the status already says notRegistered.
    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(item.unregisterItem(), std::nullopt); // nothing to remove is fine

    // Root ignores the permission bits, so the write below would succeed and there would be no
    // error to check.
    if (::getuid() != 0) {
        // A folder that cannot be written: the system's error text comes back.
        QDir(config.path()).mkpath("autostart");
        // Read and execute without write: the folder can be entered, but no file can be created in
        // it.
        QFile::setPermissions(config.path() + "/autostart",
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const std::optional<QString> error = item.registerItem();
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->isEmpty());
        EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);
        QFile::setPermissions(config.path() + "/autostart", QFileDevice::ReadOwner |
                                                                QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner);
    }
    // A null value means the variable was not set, so it is removed again rather than left behind
    // as an empty one.
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}

TEST(XdgAutostartLoginItem, AFailedWriteReportsTheReason) {
    // XDG_CONFIG_HOME below a regular file: the folder cannot be made, even
    // as root.
    QTemporaryDir base;
    QFile blocker(base.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (base.path() + "/file/config").toUtf8());
    XdgAutostartLoginItem item(QStringLiteral("/usr/bin/ulvenor-ombry"));
    const std::optional<QString> error = item.registerItem();
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}
