/*
 * Tests the update interface from the settings card to the offer window. A manager takes a
 * configuration and a factory for its updater, and the card and button show whether a check is
 * possible. The results of a check are built by hand and given to the offer window, so no network
 * is used. The later tests look at what the user would see or find on disk: translated messages,
 * file names, saved packages and feed text shown without markup. Language changes go through one
 * helper that also runs pending events, so it has to be called before a window is made or read.
 */
#include "InterfaceFixture.h"

#include "app/OmbryUpdateOfferWindow.h"
#include "engine/OmbryUpdateManager.h"
#include "ui/settings/OmbryUpdateCheckButton.h"
#include "ui/settings/OmbryUpdateSettingsCard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <atomic>

namespace {

/// An updater that can always check and counts the checks.
class ReadyUpdater final : public SoftwareUpdater {
public:
    // The counter is held by reference because the manager takes ownership of the updater. The
    // test keeps the number and can read it afterwards, so it must outlive this object.
    explicit ReadyUpdater(int& checks) : checks_(checks) {}
    void start() override {}
    void clearStoredFeedUrl() override {}
    bool canCheckForUpdates() const override { return true; }
    void checkForUpdates() override { ++checks_; }
    // The answer of canCheckForUpdates never changes, so there is nothing to report and the
    // observer is dropped.
    void setCanCheckObserver(std::function<void()>) override {}

private:
    int& checks_;
};

// A complete configuration that the manager accepts. Tests that need a broken one copy it and
// spoil a single field, so the reason for the refusal is clear.
OmbryUpdateManager::Configuration configured() {
    return {"stable", "com.ulvenor.ombry", "https://updates.ulvenor.com/linux/stable.xml",
            QString::fromLatin1(QByteArray(32, '\x11').toBase64())};
}

class UpdateViewsTest : public InterfaceFixture {};

// English is left out because its texts are the reference that the translations are compared with.
const OmbryLanguage kTranslated[] = {OmbryLanguage::chinese,    OmbryLanguage::hindi,
                                     OmbryLanguage::spanish,    OmbryLanguage::arabic,
                                     OmbryLanguage::french,     OmbryLanguage::bengali,
                                     OmbryLanguage::portuguese, OmbryLanguage::indonesian,
                                     OmbryLanguage::urdu,       OmbryLanguage::danish};

void choose(OmbryLanguage language) {
    OmbryLanguagePreferences::shared().setSelection(language);
    // Open widgets may handle a language change through queued events, so these are run before
    // anything reads their texts.
    QApplication::processEvents();
}

/// The message boxes present() left open, closed and returned as (title,
/// text) pairs.
QList<std::pair<QString, QString>> takeMessageBoxes() {
    QList<std::pair<QString, QString>> shown;
    // topLevelWidgets() returns a list of its own, so deleting a box inside the loop does not
    // disturb the iteration. The boxes have to go, otherwise the next call would count them again.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            shown.append({box->windowTitle(), box->text()});
            delete box;
        }
    }
    return shown;
}

} // namespace

TEST_F(UpdateViewsTest, UnconfiguredBuildSaysSoAndCannotCheck) {
    OmbryUpdateManager::Configuration bundle = configured();
    // The only change is http in place of https, and this is enough for the feed to count as not
    // configured.
    bundle.feedUrl = "http://updates.ulvenor.com/linux/stable.xml";
    // The factory is empty, so this manager has nothing to build an updater with. The reason must
    // therefore show in the interface even though no updater exists.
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
    // The factory ignores the feed it is given and returns the counting updater, so a click ends
    // in the counter and not in a real check.
    OmbryUpdateManager manager(
        configured(), configured(), OmbryUpdateManager::updateHost,
        [&](const SoftwareUpdater::Feed&) { return std::make_unique<ReadyUpdater>(checks); });
    auto* card = keep(new OmbryUpdateSettingsCard(&manager));
    layOut(card, 500);
    OmbryUpdateCheckButton* button = card->checkButton();
    // A valid configuration alone does not enable the button. Until the manager is started the
    // tooltip holds the plain label and not the message about a missing feed.
    EXPECT_FALSE(button->isEnabled()); // not started yet
    EXPECT_EQ(button->toolTip(), "Check for Updates…");
    EXPECT_EQ(card->detailLabel()->text(),
              "OMBRY checks for new versions automatically once you allow it.");

    manager.startIfConfigured();
    // The button may become enabled only after events have run, so the loop handles them in slices
    // of up to 20 ms and gives up after 10 seconds. The assertion after it tells success from a
    // timeout.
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
    // Whether the shared manager is configured depends on how the tests were built, so only the
    // unconfigured state has fixed texts to check.
    if (!OmbryUpdateManager::shared().configurationIsValid()) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), "Update feed not configured.");
    }
}

// What a check the user started ends with is said in the interface language:
// the failure keys the check reports are interface texts like any other.
TEST_F(UpdateViewsTest, OutcomesOfACheckReadInEveryLanguage) {
    // The keys are the English texts themselves. That is why the same value can serve as the input
    // for a failure and as the expected English message.
    const struct {
        OmbryUpdateResult::Kind kind;
        QString key;
    } outcomes[] = {
        {OmbryUpdateResult::Kind::upToDate, QStringLiteral("You're up to date.")},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::addressNotAllowed},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::unreachable},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::badCertificate},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::serverError},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::feedTooLarge},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::feedMalformed},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::packageTooLarge},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::downloadIncomplete},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::badSignature},
        {OmbryUpdateResult::Kind::failed, OmbryUpdateCheck::unverified},
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.key.toStdString());
        OmbryUpdateResult result;
        result.kind = outcome.kind;
        // Only a failure carries a key. For the up-to-date result the window has to find its text
        // from the kind alone, and the table's key is used just for comparison.
        if (outcome.kind == OmbryUpdateResult::Kind::failed) {
            result.errorKey = outcome.key;
        }
        choose(OmbryLanguage::english);
        OmbryUpdateOfferWindow::present(result, true);
        const auto english = takeMessageBoxes();
        // Exactly one box is expected for each call, and first() below would be invalid on an
        // empty list.
        ASSERT_EQ(english.size(), 1);
        EXPECT_EQ(english.first().second, outcome.key);
        for (const OmbryLanguage language : kTranslated) {
            SCOPED_TRACE(rawValue(language).toStdString());
            choose(language);
            OmbryUpdateOfferWindow::present(result, true);
            const auto shown = takeMessageBoxes();
            ASSERT_EQ(shown.size(), 1);
            // The title and the text are both compared with English, since a missing translation
            // would show up as the unchanged key. The check for blank text catches an entry that
            // exists but is empty.
            EXPECT_NE(shown.first().first, english.first().first);
            EXPECT_FALSE(shown.first().second.trimmed().isEmpty());
            EXPECT_NE(shown.first().second, outcome.key);
        }
    }
    // A check that ran by itself says nothing unless it has something to offer.
    OmbryUpdateResult upToDate;
    upToDate.kind = OmbryUpdateResult::Kind::upToDate;
    // The second argument says whether the user asked for the check. With false, the same result
    // that opened a box above stays silent.
    OmbryUpdateOfferWindow::present(upToDate, false);
    EXPECT_TRUE(takeMessageBoxes().isEmpty());
}

// The offer reads in every language, with the version and the folder it
// could not save to kept whole inside the translated sentences.
TEST_F(UpdateViewsTest, OfferReadsInEveryLanguage) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A folder below a plain file can be neither made nor written.
    const QString blocker = scratch.filePath(QStringLiteral("not-a-folder"));
    // The file has to exist before the window tries to save. Using a file as the parent makes the
    // failure independent of permissions, so it also happens when the tests run as root.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + QStringLiteral("/Downloads");

    OmbryUpdateResult offer;
    offer.kind = OmbryUpdateResult::Kind::available;
    offer.item.version = QStringLiteral("2.4.1");
    offer.item.packageUrl = QUrl(QStringLiteral("https://updates.ulvenor.com/ombry-2.4.1.deb"));
    offer.package = QByteArray("package");

    // Collects the window title and the texts of all labels and buttons at any depth, so a text
    // added to the window later is covered without a change here.
    const auto texts = [&](OmbryUpdateOfferWindow& window) {
        QStringList all{window.windowTitle()};
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            all << label->text();
        }
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            all << button->text();
        }
        return all;
    };
    const auto unopened = [](const QString&) { return false; };
    choose(OmbryLanguage::english);
    OmbryUpdateOfferWindow englishWindow(offer, folder, unopened);
    // install() runs before the texts are collected, so the message about the failed save is among
    // them. An empty string means that nothing was saved.
    EXPECT_EQ(englishWindow.install(), QString());
    const QStringList english = texts(englishWindow);
    // These two assertions prove that the reference list holds the sentences of interest. Without
    // them the search for untranslated text could pass on a list that lacks them.
    ASSERT_TRUE(english.contains(QStringLiteral("Version 2.4.1")));
    ASSERT_TRUE(
        english.contains(QStringLiteral("The update could not be saved to %1.").arg(folder)));

    for (const OmbryLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        choose(language);
        OmbryUpdateOfferWindow window(offer, folder, unopened);
        EXPECT_EQ(window.install(), QString());
        EXPECT_TRUE(window.messageLabel()->text().contains(folder));
        // A placeholder left in the message would mean that the folder was not filled in.
        EXPECT_FALSE(window.messageLabel()->text().contains(QStringLiteral("%@")));
        const QStringList shown = texts(window);
        // filter() keeps the entries that contain the version, so a count of one means it is shown
        // in a single text, neither lost in translation nor repeated.
        EXPECT_EQ(shown.filter(QStringLiteral("2.4.1")).size(), 1)
            << shown.join(u'|').toStdString();
        for (const QString& text : english) {
            // "Version %@" reads the same in a few languages.
            if (!text.contains(QStringLiteral("2.4.1"))) {
                EXPECT_FALSE(shown.contains(text)) << "untranslated: " << text.toStdString();
            }
        }
    }
}

// Download names come from a fixed pattern: nothing of the address, and no
// version that could climb out of the folder.
TEST_F(UpdateViewsTest, PackageFileNamesFollowOnePattern) {
    // The first three fields come from the feed, and copy is the running number used when a name
    // is already taken.
    struct Case {
        const char* version;
        const char* url;
        const char* type;
        int copy;
        const char* name;
    };
    const Case cases[] = {
        {"2.4.1", "https://h/ombry-2.4.1.deb", "application/vnd.debian.binary-package", 1,
         "ulvenor-ombry-2.4.1.deb"},
        {"2.4.1", "https://h/x.deb", "", 1, "ulvenor-ombry-2.4.1.deb"},
        {"2.4.1-rc10", "https://h/download?id=7", "application/octet-stream", 1,
         "ulvenor-ombry-2.4.1-rc10.package"},
        {"2.4.1", "https://h/ombry-2.4.1.deb", "", 3, "ulvenor-ombry-2.4.1 (3).deb"},
        {"../../.bashrc", "https://h/..%2F..%2F.bashrc", "", 1, "ulvenor-ombry-update.package"},
        {"1.0/../../x", "https://h/a/b/", "", 1, "ulvenor-ombry-update.package"},
        {"9.0-<b>x</b>", "https://h/evil.sh", "", 1, "ulvenor-ombry-update.package"},
    };
    // The name is built from the version, an ending and the copy number. Version 2.4.1 with a .deb
    // address and copy 3 gives "ulvenor-ombry-2.4.1 (3).deb", while copy 1 adds no number. An
    // address without a known ending gives ".package", and a version outside the accepted pattern
    // is replaced as a whole by "update", not cleaned up character by character.
    for (const Case& c : cases) {
        OmbryAppcastItem item;
        item.version = QString::fromUtf8(c.version);
        item.packageUrl = QUrl(QString::fromUtf8(c.url));
        item.type = QString::fromUtf8(c.type);
        const QString name = OmbryUpdateOfferWindow::packageFileName(item, c.copy);
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.version;
        // These two checks do not depend on the expected names, so they also hold a newly added
        // row to the rule.
        EXPECT_FALSE(name.contains(u'/')) << c.version;
        EXPECT_FALSE(name.contains(QStringLiteral(".."))) << c.version;
    }
}

// "Install" never writes over what is in the folder, a link planted under
// the name included; each copy gets the next free name.
TEST_F(UpdateViewsTest, InstallNeverOverwritesAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("ulvenor-ombry-2.4.1.deb"));
    QFile existing(first);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's own file");
    existing.close();
    // The target is never created, so the link points to nothing. A plain existence check follows
    // links and would call the second name free, and writing to it would create the target.
    const QString target = folder.filePath(QStringLiteral("target"));
    ASSERT_TRUE(
        QFile::link(target, folder.filePath(QStringLiteral("ulvenor-ombry-2.4.1 (2).deb"))));

    OmbryUpdateResult offer;
    offer.kind = OmbryUpdateResult::Kind::available;
    offer.item.version = QStringLiteral("2.4.1");
    // No package address is set in this offer, so the .deb ending of the saved name comes from the
    // type alone.
    offer.item.type = QStringLiteral("application/vnd.debian.binary-package");
    offer.package = QByteArray("package bytes");
    QStringList opened;
    // The opener records the path and reports success, so the test can see that the saved file is
    // handed on without starting a program.
    OmbryUpdateOfferWindow window(offer, folder.path(), [&](const QString& path) {
        opened << path;
        return true;
    });
    const QString saved = window.install();
    // The plain name is taken by the user's file and (2) by the link, so the first free name is
    // (3).
    EXPECT_EQ(saved, folder.filePath(QStringLiteral("ulvenor-ombry-2.4.1 (3).deb")));
    EXPECT_EQ(opened, QStringList{saved});
    QFile check(first);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "the user's own file");
    // exists() follows the link, so this turns true if the package was written through it.
    EXPECT_FALSE(QFile::exists(target)) << "written through the planted link";
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), offer.package);
    // Installing again from the same window does not reuse its earlier file: (3) now exists, so
    // the next copy is (4).
    EXPECT_EQ(window.install(), folder.filePath(QStringLiteral("ulvenor-ombry-2.4.1 (4).deb")));
}

// Feed text is shown as text: markup in a version or the notes neither
// styles the window nor makes it load anything.
TEST_F(UpdateViewsTest, FeedTextIsPlainText) {
    choose(OmbryLanguage::english);
    OmbryUpdateResult offer;
    offer.kind = OmbryUpdateResult::Kind::available;
    offer.item.version = QStringLiteral("9.0-<b><font size=7>BIG</font></b>");
    // The notes hold an image and a link, the two kinds of markup that would load something or
    // become clickable if the label treated them as rich text.
    offer.item.notes = QStringLiteral("<img src=\"/dev/zero\"> <a href=\"x\">click</a>");
    OmbryUpdateOfferWindow window(offer, QDir::tempPath(), [](const QString&) { return false; });
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    QStringList texts;
    for (const QLabel* label : labels) {
        // A QLabel guesses the format by default and would render text that looks like HTML. Every
        // label must therefore have plain text set explicitly, including those whose text does not
        // come from the feed.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        texts << label->text();
    }
    // The version must appear with its tags intact, which shows that the markup is displayed
    // literally and not stripped.
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 9.0-<b><font size=7>BIG</font></b>")));
    EXPECT_TRUE(texts.contains(offer.item.notes));
}
