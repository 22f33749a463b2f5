// Renders the settings window, each section, in light, dark and Arabic (and
// Chinese for the CJK fonts). With OMBRY_SCREENSHOT_DIR set (scripts/
// screenshots does that) the pictures are written there as PNG files;
// without it the test still checks that every section renders.
#include "InterfaceFixture.h"

#include "app/SettingsWindowManager.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsView.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class SettingsScreenshotTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        harness.start();
        harness.launch("org.example.Editor", "Editor");
        harness.launch("org.example.Mail", "Mail");
        harness.launch("org.example.Terminal", "Terminal");
        app().setIgnored(QStringLiteral("org.example.Mail"), true);
        app().setBackdropStatus(OmbryBackdropStatus::active);
    }

    static void save(const QImage& image, const QString& name) {
        const QString dir = qEnvironmentVariable("OMBRY_SCREENSHOT_DIR");
        if (dir.isEmpty()) {
            return;
        }
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name + ".png"));
    }

    /// Every section of the window at the top and, when it scrolls, at the
    /// bottom.
    void shootAll(const QString& look) {
        auto manager = std::make_unique<SettingsWindowManager>();
        for (int section = 0; section < 4; ++section) {
            manager->show(section);
            QWidget* window = manager->settingsWindow();
            QApplication::processEvents();
            const QImage top = window->grab().toImage();
            ASSERT_FALSE(top.isNull());
            EXPECT_EQ(top.size() / top.devicePixelRatio(), QSize(890, 650));
            save(top, QStringLiteral("settings-%1-%2").arg(look).arg(section));
            auto* scroll = window->findChild<SettingsView*>()->scrollArea();
            if (scroll->verticalScrollBar()->maximum() > 0) {
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                QApplication::processEvents();
                save(window->grab().toImage(),
                     QStringLiteral("settings-%1-%2-end").arg(look).arg(section));
            }
        }
    }
};

} // namespace

TEST_F(SettingsScreenshotTest, Light) {
    shootAll(QStringLiteral("light"));
}

TEST_F(SettingsScreenshotTest, Dark) {
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    shootAll(QStringLiteral("dark"));
}

TEST_F(SettingsScreenshotTest, ArabicDark) {
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    shootAll(QStringLiteral("arabic"));
}

TEST_F(SettingsScreenshotTest, Chinese) {
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::chinese);
    shootAll(QStringLiteral("chinese"));
}
