/*
 * Checks how the interface language is chosen, stored, announced and turned into text, by driving
 * OmbryLanguagePreferences against an in-memory store. A selection is either an explicit language
 * or automatic; automatic is resolved against the system's preferred languages, which come from a
 * test provider or, when none is installed, from environment variables. The resulting code then
 * decides direction, locale and catalogue. The provider and the catalogue folder are static and
 * shared by the tests in one process, so the fixture resets both after a test, while the store
 * belongs to the fixture and starts fresh.
 */
#include "platform/MemorySettingsStore.h"
#include "preferences/OmbryCatalogues.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// store_ starts without a stored choice, so preferences built on it are automatic until a test
// calls setSelection().
class LanguagePreferencesTest : public ::testing::Test {
protected:
    // Both settings are static and would outlive the fixture. An empty provider brings back the
    // environment lookup that EnvironmentLanguagesFeedTheEffectiveCode depends on, and an empty
    // directory undoes withoutCatalogues() for the tests that expect real translations.
    void TearDown() override {
        OmbryLanguagePreferences::setPreferredLanguagesProvider({});
        OmbryCatalogues::setDirectory({});
    }

    static void preferLanguages(const QStringList& languages) {
        // The list is captured by value because the provider is called after this function has
        // returned and its argument may be gone.
        OmbryLanguagePreferences::setPreferredLanguagesProvider([languages] { return languages; });
    }

    // Points the lookup at an empty folder: no catalogue for any language.
    void withoutCatalogues() {
        // ASSERT_TRUE returns from this helper only: if the folder could not be made, the
        // directory stays as it was and the calling test runs on, already marked as failed.
        ASSERT_TRUE(emptyFolder_.isValid());
        OmbryCatalogues::setDirectory(emptyFolder_.path());
    }

    MemorySettingsStore store_;
    QTemporaryDir emptyFolder_;
};

TEST_F(LanguagePreferencesTest, ResolvesTheFirstPreferredLanguageThatMatches) {
    struct Case {
        QStringList preferred;
        const char* expected;
    };
    // Entries are tried in order and the first supported one wins, with English as the last
    // resort. For nb-NO, da-DK, en-US the first has no match and da-DK gives "da", so en-US is not
    // reached. Case, region and the separator ("-" or "_") make no difference, but the language
    // part must match as a whole: "ind" is not "id".
    const Case cases[] = {
        {{"nb-NO", "da-DK", "en-US"}, "da"}, // the first entry matches nothing
        {{"zh-Hant-TW"}, "zh-Hans"},         // every Chinese goes to Simplified
        {{"zh_TW", "fr"}, "zh-Hans"},
        {{"pt_BR"}, "pt"},
        {{"PT-br"}, "pt"},
        {{"fil-PH"}, "en"},
        {{"hil", "fr-CA"}, "fr"}, // "hil" begins with "hi" but is not Hindi
        {{"en-GB", "fr"}, "en"},
        {{"ar_EG", "en"}, "ar"},
        {{"ur-PK"}, "ur"},
        {{"id"}, "id"},
        {{"ind"}, "en"},
        {{"fi"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        preferLanguages(c.preferred);
        // Nothing here writes to store_, so each new object is still automatic and its code comes
        // from the provider just installed.
        OmbryLanguagePreferences preferences(store_);
        EXPECT_EQ(preferences.effectiveCode(), QString::fromUtf8(c.expected))
            << c.preferred.join(u',').toStdString();
    }
}

TEST_F(LanguagePreferencesTest, AnExplicitSelectionIgnoresTheSystemLanguages) {
    preferLanguages({"da-DK"});
    OmbryLanguagePreferences preferences(store_);
    // An explicit choice wins over the Danish system language; going back to automatic below makes
    // the same provider count again.
    preferences.setSelection(OmbryLanguage::spanish);
    EXPECT_EQ(preferences.effectiveCode(), "es");
    preferences.setSelection(OmbryLanguage::chinese);
    EXPECT_EQ(preferences.effectiveCode(), "zh-Hans");
    preferences.setSelection(OmbryLanguage::automatic);
    EXPECT_EQ(preferences.effectiveCode(), "da");
}

TEST_F(LanguagePreferencesTest, ReadsPreferredLanguagesFromTheEnvironmentAsGettextDoes) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        QStringList expected;
    };
    // The first non-empty value of LC_ALL, LC_MESSAGES and LANG names the locale, and the entries
    // of LANGUAGE go before it. With LANGUAGE "da:nb:en_US" and LANG "de_DE.UTF-8" the result is
    // da, nb, en_US, then de_DE with its codeset cut off. "C.UTF-8" differs from plain "C": it
    // adds no language of its own, yet LANGUAGE still counts.
    const Case cases[] = {
        {"", "", "", "fr_FR.UTF-8", {"fr_FR"}},
        {"da:nb:en_US", "", "", "de_DE.UTF-8", {"da", "nb", "en_US", "de_DE"}},
        {"", "", "pt_BR.UTF-8", "de_DE.UTF-8", {"pt_BR"}}, // LC_MESSAGES before LANG
        {"", "es_ES.UTF-8", "pt_BR", "de_DE", {"es_ES"}},  // LC_ALL before both
        {"sr_RS@latin:de", "", "", "de_DE@euro", {"sr_RS", "de", "de_DE"}}, // modifiers
        {"fr_FR.UTF-8", "", "", "fr_FR.UTF-8", {"fr_FR"}},                  // no repeats
        {"fr::", "", "", "en_US", {"fr", "en_US"}},                         // empty list entries
        {"fr", "C", "", "de_DE", {}}, // a "C" locale ignores LANGUAGE
        {"fr", "", "", "POSIX", {}},
        {"fr", "", "", "", {}},              // so does an unset one
        {"fr:C", "", "", "C.UTF-8", {"fr"}}, // "C" is never a language
        {"", "", "", "C.UTF-8", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OmbryLanguagePreferences::languagesFromEnvironment(
                      QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                      QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)),
                  c.expected)
            << c.language << " / " << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

// Sets environment variables for the life of the object, then restores them.
class ScopedEnvironment {
public:
    // The old value is saved before the new one is written. Names are kept as bare pointers, so
    // they must outlive the object, as string literals do. List each name once, since the
    // destructor restores in the order of saving.
    explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& saved : saved_) {
            // qgetenv() gives an empty array both for an unset variable and for an empty one, so
            // wasSet decides whether to write the old value back or remove the variable.
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }

private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

TEST_F(LanguagePreferencesTest, EnvironmentLanguagesFeedTheEffectiveCode) {
    // No provider is installed here, so the variables are really read. LC_ALL and LC_MESSAGES are
    // emptied because a value from the machine running the test would win over LANG. The
    // candidates become fil, pt_BR, de_DE; "fil" is unsupported, so pt_BR decides and gives "pt".
    ScopedEnvironment environment(
        {{"LANGUAGE", "fil:pt_BR"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}});
    OmbryLanguagePreferences preferences(store_);
    EXPECT_EQ(preferences.effectiveCode(), "pt");
}

TEST_F(LanguagePreferencesTest, LoadsTheStoredChoice) {
    struct Case {
        std::optional<QJsonValue> stored;
        OmbryLanguage expected;
    };
    // Stored text must equal a raw value exactly, including case, unlike system languages, where
    // "PT-br" is accepted. An unsupported code, a wrong type or a missing entry falls back to
    // automatic.
    const Case cases[] = {
        {std::nullopt, OmbryLanguage::automatic},
        {QJsonValue("fr"), OmbryLanguage::french},
        {QJsonValue("zh-Hans"), OmbryLanguage::chinese},
        {QJsonValue("de"), OmbryLanguage::automatic},
        {QJsonValue("FR"), OmbryLanguage::automatic},
        {QJsonValue("zh-hans"), OmbryLanguage::automatic},
        {QJsonValue(3), OmbryLanguage::automatic},
    };
    for (const Case& c : cases) {
        QJsonObject values;
        // With nullopt the key is left out altogether, which is a different case from a key
        // holding an unusable value.
        if (c.stored) {
            values.insert(OmbryLanguagePreferences::storageKey, *c.stored);
        }
        MemorySettingsStore store(values);
        OmbryLanguagePreferences preferences(store);
        EXPECT_EQ(preferences.selection(), c.expected)
            << (c.stored ? c.stored->toVariant().toString().toStdString() : "nothing");
        // An unknown code such as "de" therefore stays in the store although the selection reads
        // as automatic.
        EXPECT_TRUE(store.writes().isEmpty()) << "loading must not rewrite the stored text";
    }
}

TEST_F(LanguagePreferencesTest, StoresTheCodeOnEveryAssignment) {
    preferLanguages({"da"});
    OmbryLanguagePreferences preferences(store_);
    preferences.setSelection(OmbryLanguage::french);
    // Assigning the same value again still writes, hence the key appears twice below.
    preferences.setSelection(OmbryLanguage::french);
    EXPECT_EQ(store_.writtenKeys(), QStringList({OmbryLanguagePreferences::storageKey,
                                                 OmbryLanguagePreferences::storageKey}));
    EXPECT_EQ(store_.stringForKey(OmbryLanguagePreferences::storageKey), "fr");

    // A second object on the same store stands for the next start of the program. The provider
    // still says Danish, so "fr" can only come from the stored choice.
    OmbryLanguagePreferences relaunched(store_);
    EXPECT_EQ(relaunched.selection(), OmbryLanguage::french);
    EXPECT_EQ(relaunched.effectiveCode(), "fr");

    relaunched.setSelection(OmbryLanguage::automatic);
    // Automatic is stored as the text "auto"; the key is not removed.
    EXPECT_EQ(store_.stringForKey(OmbryLanguagePreferences::storageKey), "auto");
}

TEST_F(LanguagePreferencesTest, AnnouncesChangesBeforeAndAfterTheAssignment) {
    OmbryLanguagePreferences preferences(store_);
    QList<OmbryLanguage> seenBefore;
    QList<OmbryLanguage> seenAfter;
    // Both handlers read selection() while the signal is being sent, which shows on which side of
    // the assignment it is sent. The first change gives automatic before and arabic after;
    // repeating arabic is announced too, with arabic on both sides.
    QObject::connect(&preferences, &OmbryLanguagePreferences::objectWillChange,
                     [&] { seenBefore << preferences.selection(); });
    QObject::connect(&preferences, &OmbryLanguagePreferences::objectDidChange,
                     [&] { seenAfter << preferences.selection(); });
    preferences.setSelection(OmbryLanguage::arabic);
    preferences.setSelection(OmbryLanguage::arabic);
    EXPECT_EQ(seenBefore, QList<OmbryLanguage>({OmbryLanguage::automatic, OmbryLanguage::arabic}));
    EXPECT_EQ(seenAfter, QList<OmbryLanguage>({OmbryLanguage::arabic, OmbryLanguage::arabic}));
}

TEST_F(LanguagePreferencesTest, ASystemLanguageChangeReRendersOnlyWhileAutomatic) {
    preferLanguages({"es-MX"});
    OmbryLanguagePreferences preferences(store_);
    int didChange = 0;
    QString codeAfterChange;
    QObject::connect(&preferences, &OmbryLanguagePreferences::objectDidChange, [&] {
        ++didChange;
        codeAfterChange = preferences.effectiveCode();
    });

    // Swapping the provider announces nothing by itself; systemLanguagesChanged() does that.
    preferLanguages({"fr-FR"});
    preferences.systemLanguagesChanged();
    EXPECT_EQ(didChange, 1);
    // The handler must already see the new code, because listeners redraw from within it.
    EXPECT_EQ(codeAfterChange, "fr");
    EXPECT_EQ(preferences.selection(), OmbryLanguage::automatic);
    // The system language is not the user's choice, so a change of it must not reach the store.
    EXPECT_TRUE(store_.writes().isEmpty());

    preferences.setSelection(OmbryLanguage::spanish);
    // setSelection() has just announced a change of its own, so the counter is cleared to measure
    // the next call alone.
    didChange = 0;
    preferLanguages({"da"});
    preferences.systemLanguagesChanged();
    EXPECT_EQ(didChange, 0);
    EXPECT_EQ(preferences.effectiveCode(), "es");
}

TEST_F(LanguagePreferencesTest, ArabicAndUrduAreRightToLeft) {
    OmbryLanguagePreferences preferences(store_);
    for (OmbryLanguage language : allCases<OmbryLanguage>()) {
        // The direction of automatic depends on the system languages, so it has no fixed answer
        // and is checked separately below.
        if (language == OmbryLanguage::automatic) {
            continue;
        }
        preferences.setSelection(language);
        const bool rightToLeft =
            language == OmbryLanguage::arabic || language == OmbryLanguage::urdu;
        EXPECT_EQ(preferences.direction(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
            << rawValue(language).toStdString();
    }
    preferences.setSelection(OmbryLanguage::automatic);
    preferLanguages({"ur_IN"});
    EXPECT_EQ(preferences.direction(), Qt::RightToLeft);
    // The direction follows the language that matched, not the first one listed: "fil" is skipped
    // and "ar-SA" decides.
    preferLanguages({"fil", "ar-SA"});
    EXPECT_EQ(preferences.direction(), Qt::RightToLeft);
    preferLanguages({"fil"});
    EXPECT_EQ(preferences.direction(), Qt::LeftToRight);
}

TEST_F(LanguagePreferencesTest, TheLocaleFollowsTheEffectiveCode) {
    OmbryLanguagePreferences preferences(store_);
    preferences.setSelection(OmbryLanguage::chinese);
    EXPECT_EQ(preferences.locale().language(), QLocale::Chinese);
    // The code "zh-Hans" carries a script as well as a language, and the locale must keep both.
    EXPECT_EQ(preferences.locale().script(), QLocale::SimplifiedHanScript);
    preferences.setSelection(OmbryLanguage::portuguese);
    EXPECT_EQ(preferences.locale().language(), QLocale::Portuguese);
    preferences.setSelection(OmbryLanguage::danish);
    EXPECT_EQ(preferences.locale().language(), QLocale::Danish);
}

TEST_F(LanguagePreferencesTest, WithoutACatalogueEveryTextIsItsEnglishKey) {
    withoutCatalogues();
    OmbryLanguagePreferences preferences(store_);
    // English is included because it has a catalogue too; without one, its texts must also fall
    // back to the key.
    for (OmbryLanguage language : {OmbryLanguage::french, OmbryLanguage::english}) {
        preferences.setSelection(language);
        EXPECT_EQ(preferences.localized("Apply Settings"), "Apply Settings");
        EXPECT_EQ(preferences.localized("Automatic (macOS)"), "Automatic (macOS)");
        EXPECT_EQ(preferences.formatted("Version %@ · macOS 13+", "2.1"),
                  "Version 2.1 · macOS 13+");
        EXPECT_EQ(preferences.formattedCount("%lld min", 25), "25 min");
    }
}

TEST_F(LanguagePreferencesTest, LooksTextsUpInTheEffectiveLanguage) {
    OmbryLanguagePreferences preferences(store_);
    preferences.setSelection(OmbryLanguage::french);
    EXPECT_EQ(preferences.localized("Apply Settings"), "Appliquer les réglages");
    // A key missing from an existing catalogue is returned unchanged, just as when there is no
    // catalogue.
    EXPECT_EQ(preferences.localized("A text nobody translated"), "A text nobody translated");
    EXPECT_EQ(preferences.formatted("Ignore %@", "Safari"), "Ignorer Safari");

    // The English catalogue holds the wording for this system only.
    preferences.setSelection(OmbryLanguage::english);
    EXPECT_EQ(preferences.localized("Apply Settings"), "Apply Settings");
    EXPECT_EQ(preferences.localized("Automatic (macOS)"), "Automatic (system)");
    // The key is looked up with its placeholder still in it and filled afterwards, so the
    // translation may reword everything around the value.
    EXPECT_EQ(preferences.formatted("Version %@ · macOS 13+", "0.4.8"),
              "Version 0.4.8 · Linux (X11)");

    // An unsupported system language falls back to English.
    preferences.setSelection(OmbryLanguage::automatic);
    preferLanguages({"fi"});
    EXPECT_EQ(preferences.localized("Automatic (macOS)"), "Automatic (system)");
}

TEST_F(LanguagePreferencesTest, FillsPlaceholdersInOrderAndOnlyOnce) {
    using P = OmbryLanguagePreferences;
    EXPECT_EQ(P::fillPlaceholders("%@ · %@", {"Sand", "#B99F84"}), "Sand · #B99F84");
    // Inserted text is not scanned again: the "%@" inside "100%@ App" is part of the value and
    // must survive.
    EXPECT_EQ(P::fillPlaceholders("Keep %@ clear", {"100%@ App"}), "Keep 100%@ App clear");
    // With too few values the remaining placeholders stay as they are, and surplus values are
    // dropped, as the next check shows.
    EXPECT_EQ(P::fillPlaceholders("%@ · %@", {"Sand"}), "Sand · %@");
    EXPECT_EQ(P::fillPlaceholders("No placeholder", {"x"}), "No placeholder");
    // fillPlaceholders() handles "%@" alone; "%lld" is left for formattedCount().
    EXPECT_EQ(P::fillPlaceholders("%lld%", {"x"}), "%lld%");

    withoutCatalogues();
    OmbryLanguagePreferences preferences(store_);
    preferences.setSelection(OmbryLanguage::english);
    // The final "%" is ordinary text, so 50 gives "50%".
    EXPECT_EQ(preferences.formattedCount("%lld%", 50), "50%");
    // No group separator is added: 1000 stays "1000".
    EXPECT_EQ(preferences.formattedCount("%lld%", 1000), "1000%");
    EXPECT_EQ(preferences.formatted("%@ tint", QStringList{"Moss"}), "Moss tint");
}

TEST_F(LanguagePreferencesTest, CountsAreWrittenWithTheLocalesDigits) {
    OmbryLanguagePreferences preferences(store_);
    preferences.setSelection(OmbryLanguage::arabic);
    const QString minutes = preferences.formattedCount("%lld min", 25);
    // The expected digits are taken from QLocale instead of being written out, and contains()
    // leaves the translated wording around them free.
    EXPECT_TRUE(minutes.contains(QLocale(QStringLiteral("ar")).toString(25)))
        << minutes.toStdString();
    EXPECT_FALSE(minutes.contains(QLatin1String("%lld")));
    preferences.setSelection(OmbryLanguage::french);
    // The expected text is built from the French catalogue entry itself, so the spacing before the
    // percent sign may be whatever the translation uses.
    EXPECT_EQ(preferences.formattedCount("%lld%", 50),
              preferences.localized("%lld%").replace("%lld", "50"));
}

TEST(OmbryLanguageTest, RawValuesAndNativeNames) {
    // The count includes automatic. Adding a language means updating this number, and the last
    // case if it goes at the end.
    EXPECT_EQ(allCases<OmbryLanguage>().size(), 12u);
    EXPECT_EQ(allCases<OmbryLanguage>().front(), OmbryLanguage::automatic);
    EXPECT_EQ(allCases<OmbryLanguage>().back(), OmbryLanguage::danish);
    EXPECT_EQ(fromRawValue<OmbryLanguage>("zh-Hans"), OmbryLanguage::chinese);
    EXPECT_EQ(fromRawValue<OmbryLanguage>("auto"), OmbryLanguage::automatic);
    EXPECT_EQ(fromRawValue<OmbryLanguage>("Auto"), std::nullopt);
    // Raw values are matched whole, so "zh" is no selection, although a system language such as
    // "zh_TW" does resolve to Chinese.
    EXPECT_EQ(fromRawValue<OmbryLanguage>("zh"), std::nullopt);
    // This name is also a catalogue key, which the English catalogue turns into "Automatic
    // (system)".
    EXPECT_EQ(nativeName(OmbryLanguage::automatic), "Automatic (macOS)");
    EXPECT_EQ(nativeName(OmbryLanguage::arabic), QString::fromUtf8("العربية"));
    EXPECT_EQ(nativeName(OmbryLanguage::indonesian), "Bahasa Indonesia");
}

} // namespace
