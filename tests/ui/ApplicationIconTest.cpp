// Icons of running applications: the desktop entry's Icon value through the
// icon theme, files and the pixmaps folders, the identifier as a theme name,
// and the generic icon only when nothing names a picture. Checked on the
// applications installed on this machine too.
#include "app/OmbryApplicationIconLookup.h"
#include "ui/settings/OmbryApplicationIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool isGeneric(const QIcon& icon) {
    return icon.cacheKey() == ombryGenericApplicationIcon().cacheKey();
}

void writeImage(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

class ApplicationIconTest : public ::testing::Test {
protected:
    void TearDown() override { ombrySetApplicationIconLookup({}); }
};

TEST_F(ApplicationIconTest, PixmapFoldersGiveWholeNamesAndOneFilePerSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeImage(dir.filePath(QStringLiteral("plain.png")), 32);
    writeImage(dir.filePath(QStringLiteral("mini.term_32x32.xpm")), 32);
    writeImage(dir.filePath(QStringLiteral("mini.term_48x48.xpm")), 48);
    writeImage(dir.filePath(QStringLiteral("mini.term-color_16x16.xpm")), 16);
    const QStringList folders{dir.filePath(QStringLiteral("missing")), dir.path()};
    struct Case {
        const char* name;
        QList<int> sizes;
    };
    for (const Case& c : {Case{"plain", {32}}, Case{"mini.term", {32, 48}}, Case{"mini", {}},
                          Case{"../plain", {}}, Case{"", {}}}) {
        const QIcon icon = ombryPixmapFolderIcon(QString::fromUtf8(c.name), folders);
        EXPECT_EQ(icon.isNull(), c.sizes.isEmpty()) << c.name;
        if (!c.sizes.isEmpty()) {
            QList<int> sizes;
            for (const QSize& size : icon.availableSizes()) {
                sizes.append(size.width());
            }
            std::sort(sizes.begin(), sizes.end());
            EXPECT_EQ(sizes, c.sizes) << c.name;
        }
    }
}

TEST_F(ApplicationIconTest, DesktopValuesResolveOrFallBackToTheGenericIcon) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("app.png"));
    writeImage(file, 24);
    EXPECT_FALSE(isGeneric(ombryIconForDesktopValue(file)));
    EXPECT_TRUE(isGeneric(ombryIconForDesktopValue(dir.filePath(QStringLiteral("gone.png")))));
    EXPECT_TRUE(isGeneric(ombryIconForDesktopValue(QString())));
    EXPECT_TRUE(isGeneric(ombryIconForDesktopValue(QStringLiteral("no-such-icon-anywhere-x9"))));

    // The lookup's value wins; an application without entry gets the generic
    // icon unless its identifier names one.
    ombrySetApplicationIconLookup([file](const QString& id) {
        return id == QStringLiteral("org.example.Editor") ? file : QString();
    });
    EXPECT_FALSE(isGeneric(ombryApplicationIcon(QStringLiteral("org.example.Editor"))));
    EXPECT_TRUE(isGeneric(ombryApplicationIcon(QStringLiteral("org.example.NoIcon"))));
    EXPECT_TRUE(isGeneric(ombryApplicationIcon(QString())));
}

// The applications of the Debian archive installed here, by the identifiers
// the window system reports for them (window class or desktop-file id).
TEST_F(ApplicationIconTest, InstalledApplicationsShowTheirOwnIcons) {
    ombryInstallDesktopEntryIcons();
    struct Case {
        const char* desktopFile;
        const char* bundleID;
    };
    int checked = 0;
    for (const Case& c : {Case{"debian-xterm.desktop", "XTerm"},
                          Case{"debian-uxterm.desktop", "UXTerm"}, Case{"foot.desktop", "foot"},
                          Case{"vim.desktop", "vim"}, Case{"python3.11.desktop", "python3.11"}}) {
        if (!QFileInfo::exists(QStringLiteral("/usr/share/applications/") +
                               QString::fromUtf8(c.desktopFile))) {
            continue;
        }
        ++checked;
        const QIcon icon = ombryApplicationIcon(QString::fromUtf8(c.bundleID));
        EXPECT_FALSE(isGeneric(icon)) << c.bundleID;
        EXPECT_FALSE(icon.pixmap(25, 25).isNull()) << c.bundleID;
    }
    if (checked == 0) {
        GTEST_SKIP() << "none of the reference applications is installed";
    }
}

} // namespace
