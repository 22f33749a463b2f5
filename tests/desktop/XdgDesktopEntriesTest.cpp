// Finding an application's desktop entry and its name in the user's language.
#include "platform/desktop/XdgDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class XdgDesktopEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(system.isValid());
        write(system.path() + "/applications/org.example.Editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n"
              "Name[de_CH]=Bearbeiter CH\nName[sr@latin]=Urednik\nStartupWMClass=ExEdit\n"
              "[Desktop Action New]\nName=Ignored\n");
        write(system.path() + "/applications/vendor/tool.desktop",
              "[Desktop Entry]\nName=Vendor\\sTool\n");
        write(system.path() + "/applications/broken.desktop", "Name=No group\n");
        // The user's folder comes first and overrides.
        write(user.path() + "/applications/org.example.Editor.desktop",
              "[Desktop Entry]\nName=My Editor\n");
    }

    QTemporaryDir user;
    QTemporaryDir system;
};

} // namespace

TEST_F(XdgDesktopEntriesTest, NameKeysFollowTheLocaleFallbackOrder) {
    EXPECT_EQ(
        XdgDesktopEntries::nameKeys(QStringLiteral("de_CH.UTF-8@euro")),
        (QStringList{"Name[de_CH@euro]", "Name[de_CH]", "Name[de@euro]", "Name[de]", "Name"}));
    EXPECT_EQ(XdgDesktopEntries::nameKeys(QStringLiteral("C")), QStringList{"Name"});
    EXPECT_EQ(XdgDesktopEntries::nameKeys(QStringLiteral("fr")), (QStringList{"Name[fr]", "Name"}));
}

TEST_F(XdgDesktopEntriesTest, FindsEntriesByIdAndByWindowClass) {
    XdgDesktopEntries systemOnly({system.path()}, QStringLiteral("de_CH.UTF-8"));
    EXPECT_EQ(systemOnly.find("org.example.Editor", "")->name, QStringLiteral("Bearbeiter CH"));
    EXPECT_EQ(systemOnly.find("org.example.Editor.desktop", "")->name,
              QStringLiteral("Bearbeiter CH"));
    // No id: the class matches StartupWMClass, case-insensitively.
    EXPECT_EQ(systemOnly.find("", "exedit")->id, QStringLiteral("org.example.Editor"));
    // "vendor-tool" lives at vendor/tool.desktop; escapes are undone.
    EXPECT_EQ(systemOnly.find("vendor-tool", "")->name, QStringLiteral("Vendor Tool"));
    EXPECT_FALSE(systemOnly.find("broken", "").has_value());
    EXPECT_FALSE(systemOnly.find("../../etc/passwd", "").has_value());
    EXPECT_FALSE(systemOnly.find("", "Unknown").has_value());

    XdgDesktopEntries both({user.path(), system.path()}, QStringLiteral("sr@latin"));
    EXPECT_EQ(both.find("org.example.Editor", "")->name, QStringLiteral("My Editor"));
}

TEST_F(XdgDesktopEntriesTest, ModifierLocalesAndUnescaping) {
    XdgDesktopEntries entries({system.path()}, QStringLiteral("sr_RS@latin"));
    EXPECT_EQ(entries.find("org.example.Editor", "")->name, QStringLiteral("Urednik"));
    EXPECT_EQ(XdgDesktopEntries::unescape(QStringLiteral("a\\sb\\\\c\\nd\\q")),
              QStringLiteral("a b\\c\nd\\q"));
}
