// Finding an application's desktop entry and its name in the user's language.
#include "platform/desktop/XdgDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Creates the folders on the way and replaces earlier content, which lets a test write the same
// path repeatedly. The ASSERT leaves only this helper, not the calling test.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class XdgDesktopEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running without its folders.
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(system.isValid());
        // The action group has a Name of its own after the main group, to show that it does not
        // replace the entry's name.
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
    // The encoding is dropped, then the keys run from most to least specific. A country without
    // the modifier comes before the modifier without the country.
    EXPECT_EQ(
        XdgDesktopEntries::nameKeys(QStringLiteral("de_CH.UTF-8@euro")),
        (QStringList{"Name[de_CH@euro]", "Name[de_CH]", "Name[de@euro]", "Name[de]", "Name"}));
    EXPECT_EQ(XdgDesktopEntries::nameKeys(QStringLiteral("C")), QStringList{"Name"});
    EXPECT_EQ(XdgDesktopEntries::nameKeys(QStringLiteral("fr")), (QStringList{"Name[fr]", "Name"}));
}

TEST_F(XdgDesktopEntriesTest, FindsEntriesByIdAndByWindowClass) {
    // Leaves the user's folder out so that its override does not hide the translated names. For
    // de_CH the key Name[de_CH] is tried before Name[de], hence "Bearbeiter CH".
    XdgDesktopEntries systemOnly({system.path()}, QStringLiteral("de_CH.UTF-8"));
    EXPECT_EQ(systemOnly.find("org.example.Editor", "")->name, QStringLiteral("Bearbeiter CH"));
    EXPECT_EQ(systemOnly.find("org.example.Editor.desktop", "")->name,
              QStringLiteral("Bearbeiter CH"));
    // No id: the class matches StartupWMClass, case-insensitively.
    EXPECT_EQ(systemOnly.find("", "exedit")->id, QStringLiteral("org.example.Editor"));
    // "vendor-tool" lives at vendor/tool.desktop; escapes are undone.
    EXPECT_EQ(systemOnly.find("vendor-tool", "")->name, QStringLiteral("Vendor Tool"));
    EXPECT_FALSE(systemOnly.find("broken", "").has_value());
    // An id is not a path: one that climbs out of the applications folder finds nothing.
    EXPECT_FALSE(systemOnly.find("../../etc/passwd", "").has_value());
    EXPECT_FALSE(systemOnly.find("", "Unknown").has_value());

    // The first folder that has the id supplies the whole entry. Its file has only a plain Name,
    // and the Name[sr@latin] of the system's file is not merged in, so the result is "My Editor"
    // and not "Urednik".
    XdgDesktopEntries both({user.path(), system.path()}, QStringLiteral("sr@latin"));
    EXPECT_EQ(both.find("org.example.Editor", "")->name, QStringLiteral("My Editor"));
}

TEST_F(XdgDesktopEntriesTest, ModifierLocalesAndUnescaping) {
    XdgDesktopEntries entries({system.path()}, QStringLiteral("sr_RS@latin"));
    // The keys Name[sr_RS@latin] and Name[sr_RS] are absent, so the third one, Name[sr@latin],
    // supplies the name.
    EXPECT_EQ(entries.find("org.example.Editor", "")->name, QStringLiteral("Urednik"));
    // Escapes are taken in pairs from left to right: \s becomes a space, a double backslash a
    // single one that does not join the c after it, \n a line break, and the unknown \q stays as
    // it is.
    EXPECT_EQ(XdgDesktopEntries::unescape(QStringLiteral("a\\sb\\\\c\\nd\\q")),
              QStringLiteral("a b\\c\nd\\q"));
}

// What one file gives: only the main group counts, the first value of a key
// wins, whitespace around keys and values goes, and a name that is empty in
// the user's language falls back to the next.
TEST_F(XdgDesktopEntriesTest, ReadTakesTheMainGroupsFirstValues) {
    struct Case {
        const char* what;
        QByteArray text;
        std::optional<QString> name; // nothing: no entry
        QString startupWMClass;
        QString icon;
    };
    // With de_DE the names tried are Name[de_DE], Name[de] and Name, so Name[de_AT] never counts.
    // A file without a usable name gives no entry even if it has an icon, while a missing icon or
    // class is just an empty string.
    const std::vector<Case> cases = {
        {"plain", "[Desktop Entry]\nName=Editor\nIcon=editor\nStartupWMClass=Ed\n", "Editor", "Ed",
         "editor"},
        {"the language's name, Windows line ends, spaces around",
         "[Desktop Entry]\r\n  Name = Editor \r\nName[de] =\tBearbeiter\r\n Icon= /opt/e.png\r\n",
         "Bearbeiter", "", "/opt/e.png"},
        {"the first of a repeated key", "[Desktop Entry]\nName[de]=Erster\nName[de]=Zweiter\n",
         "Erster", "", ""},
        {"an empty name in the language falls back", "[Desktop Entry]\nName[de]=\nName=Editor\n",
         "Editor", "", ""},
        {"keys that only begin like a kept one",
         "[Desktop Entry]\nNameX=No\nName[de_AT]=No\nIconic=No\nName=Yes\n", "Yes", "", ""},
        {"comments, and the groups after the main one",
         "# Name=Comment\n[Desktop Entry]\n#Icon=no\nName=Main\n[Desktop Action New]\n"
         "Icon=action\nStartupWMClass=Action\n",
         "Main", "", ""},
        {"keys before any group", "Name=Loose\n[Desktop Entry]\nIcon=x\n", std::nullopt, "", ""},
        {"escapes and UTF-8", "[Desktop Entry]\nName=Caf\xc3\xa9\\sNoir\n",
         QStringLiteral("Caf\u00e9 Noir"), "", ""},
        {"no main group", "[Other]\nName=Other\n", std::nullopt, "", ""},
        {"a name that is only space", "[Desktop Entry]\nName=  \n", std::nullopt, "", ""},
        {"no end of line at the end", "[Desktop Entry]\nName=Last", "Last", "", ""},
    };
    const QString path = system.path() + "/applications/case.desktop";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round rewrites the same path, so read() must go to the file each time.
        write(path, c.text);
        const std::optional<XdgDesktopEntries::Entry> entry =
            XdgDesktopEntries::read(path, QStringLiteral("case"), QStringLiteral("de_DE.UTF-8"));
        // Stops on a mismatch, so that inside the branch below the expected name is known to be
        // there.
        ASSERT_EQ(entry.has_value(), c.name.has_value());
        if (entry) {
            EXPECT_EQ(entry->name, *c.name);
            EXPECT_EQ(entry->startupWMClass, c.startupWMClass);
            EXPECT_EQ(entry->icon, c.icon);
            // The id is the caller's second argument handed through, not something taken from the
            // file.
            EXPECT_EQ(entry->id, QStringLiteral("case"));
        }
    }
}
