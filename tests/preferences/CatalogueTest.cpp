// Walks the translation catalogues against translations/interface-keys.txt,
// the list of every English text the interface shows.

#include "preferences/OmbryCatalogues.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

const QStringList kTranslatedLanguages = {"zh-Hans", "hi", "es", "ar", "fr",
                                          "bn",      "pt", "id", "ur", "da"};

QString translationsFolder() {
    return QStringLiteral(OMBRY_SOURCE_DIR "/translations");
}

QStringList interfaceKeys() {
    QFile file(translationsFolder() + QStringLiteral("/interface-keys.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

struct SourceCatalogue {
    QStringList contexts;
    std::map<QString, QString> entries; // key → translation
};

// Reads a Qt Linguist source file.
SourceCatalogue readSourceCatalogue(const QString& path) {
    SourceCatalogue result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            result.contexts << xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            result.entries[source] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return result;
}

std::pair<qsizetype, qsizetype> placeholders(const QString& text) {
    return {text.count(QLatin1String("%@")), text.count(QLatin1String("%lld"))};
}

// Names of the other desktop platform, its developer tool, or its modifier
// keys (this system's shortcut is Ctrl+Alt+Super+F).
bool namesAnotherPlatform(const QString& text) {
    static const QRegularExpression names(QStringLiteral("\\b(macOS|Mac|Xcode)\\b"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression keys(QStringLiteral("[⌘⌥⌃]|\\bCommand\\b"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return names.match(text).hasMatch() || keys.match(text).hasMatch();
}

// Texts about the other platform's Accessibility permission, which this
// platform does not have (window positions are withheld by a Wayland session
// instead, and nothing can grant them).
bool speaksOfThePermission(const QString& text) {
    static const QRegularExpression permission(QStringLiteral("\\bAccessibility\\b"));
    return permission.match(text).hasMatch();
}

TEST(CatalogueTest, TheKeyListIsClean) {
    const QStringList keys = interfaceKeys();
    ASSERT_FALSE(keys.isEmpty());
    QSet<QString> seen;
    for (const QString& key : keys) {
        EXPECT_FALSE(key.trimmed().isEmpty()) << "empty line in the key list";
        EXPECT_EQ(key, key.trimmed()) << "surrounding blanks: " << key.toStdString();
        EXPECT_FALSE(seen.contains(key)) << "listed twice: " << key.toStdString();
        seen.insert(key);
    }
}

TEST(CatalogueTest, EveryLanguageTranslatesEveryKeyWithItsPlaceholders) {
    const QStringList keys = interfaceKeys();
    for (const QString& code : kTranslatedLanguages) {
        if (!OmbryCatalogues::has(code)) {
            ADD_FAILURE() << "no catalogue for " << code.toStdString() << " (expected "
                          << OmbryCatalogues::fileName(code).toStdString() << " under "
                          << OmbryCatalogues::directory().toStdString() << ")";
            continue;
        }
        QStringList missing;
        for (const QString& key : keys) {
            const std::optional<QString> text = OmbryCatalogues::translation(code, key);
            if (!text || text->trimmed().isEmpty()) {
                missing << key;
                continue;
            }
            EXPECT_EQ(placeholders(*text), placeholders(key))
                << code.toStdString() << ": placeholders changed in \"" << key.toStdString()
                << "\" → \"" << text->toStdString() << "\"";
        }
        EXPECT_TRUE(missing.isEmpty())
            << code.toStdString() << " lacks " << missing.size() << " keys, e.g. \""
            << missing.value(0).toStdString() << "\"";
    }
}

TEST(CatalogueTest, CataloguesHoldOnlyInterfaceKeysInOneContext) {
    const QStringList keyList = interfaceKeys();
    const QSet<QString> keys(keyList.begin(), keyList.end());
    const QStringList files =
        QDir(translationsFolder()).entryList({QStringLiteral("ombry_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const SourceCatalogue catalogue = readSourceCatalogue(translationsFolder() + u'/' + name);
        EXPECT_EQ(catalogue.contexts, QStringList({OmbryCatalogues::context}))
            << name.toStdString();
        for (const auto& [key, text] : catalogue.entries) {
            EXPECT_TRUE(keys.contains(key))
                << name.toStdString() << " translates a text that is not an interface key: \""
                << key.toStdString() << "\"";
        }
        // Each source catalogue is compiled into the application.
        const QString code = name.mid(6, name.size() - 9);
        EXPECT_TRUE(OmbryCatalogues::has(code)) << name.toStdString() << " was not compiled in";
    }
}

TEST(CatalogueTest, NoTextTheInterfaceShowsNamesAnotherPlatform) {
    const QStringList keys = interfaceKeys();
    QStringList languages = kTranslatedLanguages;
    languages.prepend(QStringLiteral("en"));
    for (const QString& code : languages) {
        if (!OmbryCatalogues::has(code)) {
            continue; // reported by the walk above
        }
        for (const QString& key : keys) {
            const QString shown = OmbryCatalogues::translation(code, key).value_or(key);
            EXPECT_FALSE(namesAnotherPlatform(shown))
                << code.toStdString() << ": \"" << shown.toStdString() << "\"";
        }
    }
    // Entries not (yet) in the key list would show too, should a view use them.
    const QStringList files =
        QDir(translationsFolder()).entryList({QStringLiteral("ombry_*.ts")}, QDir::Files);
    for (const QString& name : files) {
        for (const auto& [key, text] :
             readSourceCatalogue(translationsFolder() + u'/' + name).entries) {
            EXPECT_FALSE(namesAnotherPlatform(text))
                << name.toStdString() << ": \"" << text.toStdString() << "\"";
        }
    }
}

TEST(CatalogueTest, TheEnglishCatalogueOnlyRewordsPlatformTexts) {
    const SourceCatalogue english = readSourceCatalogue(translationsFolder() + "/ombry_en.ts");
    ASSERT_TRUE(OmbryCatalogues::has(QStringLiteral("en")));
    for (const auto& [key, text] : english.entries) {
        EXPECT_TRUE(namesAnotherPlatform(key) || speaksOfThePermission(key))
            << "the English catalogue should only reword texts naming another platform: \""
            << key.toStdString() << "\"";
        EXPECT_EQ(placeholders(text), placeholders(key)) << key.toStdString();
    }
}

TEST(CatalogueTest, AMissingCatalogueOrEntryGivesNothing) {
    EXPECT_EQ(OmbryCatalogues::translation(QStringLiteral("de"), QStringLiteral("Apply Settings")),
              std::nullopt);
    EXPECT_EQ(OmbryCatalogues::translation(QStringLiteral("fr"), QStringLiteral("Not a key")),
              std::nullopt);
    EXPECT_EQ(OmbryCatalogues::translation(QString(), QStringLiteral("Apply Settings")),
              std::nullopt);
}

} // namespace
