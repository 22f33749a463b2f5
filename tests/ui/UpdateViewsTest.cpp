#include "InterfaceFixture.h"

#include "app/core/OmbryUpdateManager.h"
#include "ui/settings/OmbryUpdateCheckButton.h"
#include "ui/settings/OmbryUpdateSettingsCard.h"

#include <QDeadlineTimer>
#include <QLabel>

#include <atomic>

namespace {

/// An updater that can always check and counts the checks.
class ReadyUpdater final : public SoftwareUpdater {
public:
    explicit ReadyUpdater(int& checks) : m_checks(checks) {}
    void start() override {}
    void clearStoredFeedUrl() override {}
    bool canCheckForUpdates() const override { return true; }
    void checkForUpdates() override { ++m_checks; }
    void setCanCheckObserver(std::function<void()>) override {}

private:
    int& m_checks;
};

OmbryUpdateManager::Configuration configured() {
    return {"stable", "com.ulvenor.ombry", "https://updates.ulvenor.com/linux/stable.xml",
            QString::fromLatin1(QByteArray(32, '\x11').toBase64())};
}

class UpdateViewsTest : public InterfaceFixture {};

} // namespace

TEST_F(UpdateViewsTest, UnconfiguredBuildSaysSoAndCannotCheck) {
    OmbryUpdateManager::Configuration bundle = configured();
    bundle.feedUrl = "http://updates.ulvenor.com/linux/stable.xml";
    OmbryUpdateManager manager(bundle, bundle, OmbryUpdateManager::updateHost, {});
    manager.startIfConfigured();
    auto* card = keep(new OmbryUpdateSettingsCard(&manager));
    layOut(card, 500);
    QApplication::processEvents();
    OmbryUpdateCheckButton* button = card->checkButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Check for Updates…");
    EXPECT_EQ(button->toolTip(), "Update feed not configured.");
    EXPECT_EQ(card->detailLabel()->text(), "Update feed not configured.");
}

TEST_F(UpdateViewsTest, ConfiguredBuildChecksOnClick) {
    int checks = 0;
    OmbryUpdateManager manager(
        configured(), configured(), OmbryUpdateManager::updateHost,
        [&](const SoftwareUpdater::Feed&) { return std::make_unique<ReadyUpdater>(checks); });
    auto* card = keep(new OmbryUpdateSettingsCard(&manager));
    layOut(card, 500);
    OmbryUpdateCheckButton* button = card->checkButton();
    EXPECT_FALSE(button->isEnabled()); // not started yet
    EXPECT_EQ(button->toolTip(), "Check for Updates…");
    EXPECT_EQ(card->detailLabel()->text(),
              "OMBRY checks for new versions automatically once you allow it.");

    manager.startIfConfigured();
    QDeadlineTimer deadline(10000);
    while (!button->isEnabled() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(checks, 1);
}

TEST_F(UpdateViewsTest, SharedManagerOfThisBuild) {
    auto* button = keep(new OmbryUpdateCheckButton);
    if (!OmbryUpdateManager::shared().configurationIsValid()) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), "Update feed not configured.");
    }
}
