// The login item as an XDG autostart entry.
#include "platform/desktop/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(XdgAutostartLoginItem, ExecQuotingFollowsTheDesktopEntryRules) {
    struct Case {
        QString path;
        QString exec;
    };
    // To trace one backslash in a path: quoting makes it two and the file's string escapes make it
    // four, which the C++ literal writes as eight. A space alone brings only the quotes.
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
    // The remaining cases lack something required: an Exec line, any group header, or the right
    // group name.
    EXPECT_FALSE(XdgAutostartLoginItem::isEnabledEntry("[Desktop Entry]\nType=Application\n"));
    EXPECT_FALSE(XdgAutostartLoginItem::isEnabledEntry("Type=Application\nExec=/usr/bin/x\n"));
    EXPECT_FALSE(
        XdgAutostartLoginItem::isEnabledEntry("[Other]\nType=Application\nExec=/usr/bin/x\n"));
}

TEST(XdgAutostartLoginItem, RegistersAndUnregistersInTheConfigFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // A variable that is not set comes back as a null array, one set to nothing as an empty array;
    // the restore at the end relies on that difference.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Set before the item is made, so the temporary folder applies whenever the item looks the
    // variable up.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    XdgAutostartLoginItem item(QStringLiteral("/opt/My Apps/ulvenor-ombry"));
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);
    // No value means success; a failure carries the error text instead.
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::enabled);
    QFile file(config.path() + "/autostart/com.ulvenor.ombry.desktop");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line breaks on both sides prove that this is the complete Exec line, with the quotes
    // that the space in the path calls for.
    EXPECT_TRUE(file.readAll().contains("\nExec=\"/opt/My Apps/ulvenor-ombry\"\n"));
    file.close();

    // Another tool hid it: no longer counts as enabled.
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The added line counts only if the written entry ends with a line break and [Desktop Entry]
    // is its last group. The status must also come from the file again, not from what
    // registerItem() remembered.
    file.write("Hidden=true\n");
    file.close();
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);

    // The hidden entry no longer counts as registered, yet its file must still be removed.
    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(item.unregisterItem(), std::nullopt); // nothing to remove is fine

    // Root may write regardless of permission bits, so the failure could not be provoked there.
    if (::getuid() != 0) {
        // A folder that cannot be written: the system's error text comes back.
        QDir(config.path()).mkpath("autostart");
        // Without write permission no file can be created, while the folder can still be searched
        // for the status.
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
    // Here making the folder fails, whereas in the test above the folder existed and writing into
    // it failed.
    const std::optional<QString> error = item.registerItem();
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    // A folder that cannot exist simply holds no entry, so the status stays an ordinary answer.
    EXPECT_EQ(item.status(), OmbryLoginItemStatus::notRegistered);
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}

TEST(XdgAutostartLoginItem, StartsTheInstalledProgramAlsoAfterAnUpgradeReplacedIt) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString installed = root.path() + "/usr/bin/ulvenor-ombry";
    const QString onPath = root.path() + "/usr/local/bin/ulvenor-ombry";
    // Both files are empty and get no execute permission, so installedExecutable() can ask only
    // whether a file exists; a stricter check would break these cases.
    for (const QString& path : {installed, onPath}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Nothing is created at this path, so it stands for a program that was removed.
    const QString gone = root.path() + "/opt/ulvenor-ombry";
    // Linux adds " (deleted)" to the target of /proc/self/exe once the running file is unlinked,
    // which an upgrade also does. With the suffix cut off, the path is used if a file stands there
    // again; otherwise the one found on PATH is taken, and an empty string means there is none.
    const struct {
        QString running;
        QString onPath;
        QString expected;
    } cases[] = {
        {installed, onPath, installed},                    // running as installed
        {installed + " (deleted)", onPath, installed},     // upgraded in place
        {gone + " (deleted)", onPath, onPath},             // removed: the one on PATH
        {gone + " (deleted)", QString(), QString()},       // nothing left to start
        {QStringLiteral("ulvenor-ombry"), onPath, onPath}, // never a relative path
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running.toStdString());
        EXPECT_EQ(XdgAutostartLoginItem::installedExecutable(c.running, c.onPath), c.expected);
    }

    // Without a path given, the entry starts this very program.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    XdgAutostartLoginItem item;
    EXPECT_EQ(item.registerItem(), std::nullopt);
    QFile entry(XdgAutostartLoginItem::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // Resolves the link to the test's own binary. The expected line goes through execValue() too,
    // so a build folder with spaces in its name still matches.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_TRUE(entry.readAll().contains(
        "\nExec=" + XdgAutostartLoginItem::execValue(self).toUtf8() + "\n"));
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}
