// Walks the translation catalogues against translations/interface-keys.txt,
// the list of every English text the interface shows.

#include "preferences/OmbryCatalogues.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// English is not in this list: the keys are themselves the English texts, and its catalogue just
// rewords a few of them.
const QStringList kTranslatedLanguages = {"zh-Hans", "hi", "es", "ar", "fr",
                                          "bn",      "pt", "id", "ur", "da"};

// The source directory is a string literal supplied by the build and joined with the next one, so
// the tests read the source tree and not the compiled-in catalogues.
QString translationsFolder() {
    return QStringLiteral(OMBRY_SOURCE_DIR "/translations");
}

// One key per line, untrimmed. A file that cannot be read records a failure and gives an empty
// list.
QStringList interfaceKeys() {
    QFile file(translationsFolder() + QStringLiteral("/interface-keys.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A final newline makes split return one empty piece at the end: "a\nb\n" becomes "a", "b",
    // "". One such piece is removed; further blank lines stay, so that the test of the key list
    // can report them.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// What a catalogue's source file contains: each context name in file order, and the translations
// by key. A key that occurs twice keeps its last translation.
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
    // Holds the latest source text until its translation turns up, which relies on a message
    // giving its source before its translation.
    QString source;
    // atEnd is also true after a parse error, so malformed input ends the loop and is reported by
    // the check below it. The entries read up to then are still returned.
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

// Counts the two kinds of placeholder, so "%lld of %@" gives {1, 1}. Comparing the pairs of key
// and translation shows whether one was lost, added or turned into the other kind.
std::pair<qsizetype, qsizetype> placeholders(const QString& text) {
    return {text.count(QLatin1String("%@")), text.count(QLatin1String("%lld"))};
}

// Names of the other desktop platform, its developer tool, or its modifier
// keys (this system's shortcut is Ctrl+Alt+Super+F).
bool namesAnotherPlatform(const QString& text) {
    // The word boundaries keep "Machine" from matching "Mac". This pattern ignores case, while the
    // one for the keys does not, so the ordinary word "command" passes. Both are static and
    // compiled once, as this runs for every key in every language.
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
    // Case-sensitive: the capitalised name counts, the general word "accessibility" does not.
    static const QRegularExpression permission(QStringLiteral("\\bAccessibility\\b"));
    return permission.match(text).hasMatch();
}

// The source without its comments; string and character literals stay whole.
QString withoutComments(const QString& source) {
    QString result;
    result.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < source.size() && source[i] != c; ++i) {
                if (source[i] == u'\\') {
                    ++i;
                }
            }
            // The length includes the closing quote. If the literal is not closed, mid simply
            // stops at the end of the source.
            result += source.mid(start, i - start + 1);
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            while (i < source.size() && source[i] != u'\n') {
                ++i;
            }
            // The inner loop stops on the newline and the outer increment then skips it, so it is
            // put back here to keep the lines apart.
            result += u'\n';
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            // An unclosed block comment drops the rest of the source.
            i = source.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0) {
                break;
            }
            // The index is on the "*" of the closing mark; this step and the loop's own increment
            // carry it past the "/". The blank added next keeps the tokens on either side from
            // running together.
            ++i;
            result += u' ';
        } else {
            result += c;
        }
    }
    return result;
}

// The top-level arguments of the call whose "(" is at open, as source text.
QStringList callArguments(const QString& source, qsizetype open) {
    QStringList arguments;
    QString current;
    int depth = 0;
    for (qsizetype i = open; i < source.size(); ++i) {
        const QChar c = source[i];
        // Literals are taken over in one piece, so commas and brackets inside them, as in "C, d",
        // neither split an argument nor change the depth.
        if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < source.size() && source[i] != c; ++i) {
                if (source[i] == u'\\') {
                    ++i;
                }
            }
            current += source.mid(start, i - start + 1);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') {
            // The call's own opening bracket raises the depth from 0 to 1 and is left out of the
            // text; inner brackets are kept.
            if (depth++ == 0) {
                continue;
            }
        } else if (c == u')' || c == u']' || c == u'}') {
            // Depth 0 is the call's own closing bracket. It completes the last argument, which no
            // comma follows.
            if (--depth == 0) {
                arguments << current;
                return arguments;
            }
        } else if (c == u',' && depth == 1) {
            arguments << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // Reached just when the call is not closed; the unfinished argument is left out.
    return arguments;
}

// The texts an expression writes out as string literals, adjacent literals
// joined as the compiler joins them.
QStringList literalTexts(const QString& expression) {
    static const QRegularExpression run(
        QStringLiteral(R"re("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*)re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression escape(QStringLiteral(R"re(\\(u[0-9A-Fa-f]{4}|.))re"));
    QStringList texts;
    for (const QRegularExpressionMatch& group : run.globalMatch(expression)) {
        QString text;
        for (const QRegularExpressionMatch& part : piece.globalMatch(group.captured())) {
            const QString raw = part.captured(1);
            qsizetype last = 0;
            // Copies the plain text in front of each escape and then the character it stands for;
            // last marks where the next plain stretch begins.
            for (const QRegularExpressionMatch& e : escape.globalMatch(raw)) {
                text += raw.mid(last, e.capturedStart() - last);
                const QString what = e.captured(1);
                text += what.size() > 1              ? QChar(what.mid(1).toUShort(nullptr, 16))
                        : what == QLatin1String("n") ? QChar(u'\n')
                        : what == QLatin1String("t") ? QChar(u'\t')
                                                     : what[0];
                last = e.capturedEnd();
            }
            text += raw.mid(last);
        }
        texts << text;
    }
    return texts;
}

// Calls whose arguments at these positions are interface keys.
struct KeyTakingCall {
    const char* name;
    std::vector<int> keyArguments;
};

// The scan knows just these calls. A new function or widget that takes an interface key has to be
// added here, or its keys will not be compared with the list.
const KeyTakingCall kKeyTakingCalls[] = {
    {"localized", {0}},
    {"formatted", {0}},
    {"formattedCount", {0}},
    {"settingsHeading", {0, 1, 2}},
    {"SettingsPreferenceRow", {0, 1}},
    {"OmbrySectionEyebrow", {0}},
};

// Every key the interface's source writes out at a lookup, with the file it
// is in.
std::map<QString, QString> keysLookedUpInTheSource() {
    std::map<QString, QString> found;
    std::vector<std::pair<const KeyTakingCall*, QRegularExpression>> calls;
    for (const KeyTakingCall& call : kKeyTakingCalls) {
        // The bracket must follow the name directly or after white space, so "formatted" does not
        // match a call of formattedCount.
        calls.emplace_back(
            &call,
            QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(QString::fromLatin1(call.name))));
    }
    for (const QString& folder : {QStringLiteral("src/ui"), QStringLiteral("src/app")}) {
        QDirIterator files(QStringLiteral(OMBRY_SOURCE_DIR "/") + folder,
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << path.toStdString();
                continue;
            }
            const QString source = withoutComments(QString::fromUtf8(file.readAll()));
            for (const auto& [call, at] : calls) {
                for (const QRegularExpressionMatch& m : at.globalMatch(source)) {
                    // The pattern ends with the opening bracket, so the last captured position is
                    // where callArguments has to start.
                    const QStringList arguments = callArguments(source, m.capturedEnd() - 1);
                    for (const int index : call->keyArguments) {
                        // value() gives an empty string for a position the call does not fill, so
                        // calls with fewer arguments are harmless. A conditional argument
                        // contributes the texts of both branches.
                        for (const QString& key : literalTexts(arguments.value(index))) {
                            // emplace keeps the first file found for a key. sizeof counts the
                            // terminating null, which makes up for the slash after the directory:
                            // with "/src" it is 5, and "/src/src/ui/a.cpp" is cut to
                            // "src/ui/a.cpp".
                            found.emplace(key, path.mid(qsizetype(sizeof(OMBRY_SOURCE_DIR))));
                        }
                    }
                }
            }
        }
    }
    return found;
}

TEST(CatalogueTest, TheKeyListIsClean) {
    const QStringList keys = interfaceKeys();
    // An empty list would let the walks over the keys pass without checking anything.
    ASSERT_FALSE(keys.isEmpty());
    QSet<QString> seen;
    for (const QString& key : keys) {
        EXPECT_FALSE(key.trimmed().isEmpty()) << "empty line in the key list";
        EXPECT_EQ(key, key.trimmed()) << "surrounding blanks: " << key.toStdString();
        EXPECT_FALSE(seen.contains(key)) << "listed twice: " << key.toStdString();
        seen.insert(key);
    }
}

// A text the interface looks up but the key list lacks would go untranslated
// without any walk above noticing.
TEST(CatalogueTest, EveryKeyTheInterfaceLooksUpIsListed) {
    // Kept in a variable because begin and end must come from the same list; two calls of
    // interfaceKeys would give iterators into different ones.
    const QStringList keyList = interfaceKeys();
    const QSet<QString> keys(keyList.begin(), keyList.end());
    const std::map<QString, QString> lookedUp = keysLookedUpInTheSource();
    // Guards against a scan that has stopped recognising calls, which would otherwise pass with
    // nothing to compare.
    ASSERT_GT(lookedUp.size(), 100U) << "the scan of the source found too few lookups";
    for (const auto& [key, file] : lookedUp) {
        EXPECT_TRUE(keys.contains(key))
            << file.toStdString() << " looks up \"" << key.toStdString()
            << "\", which translations/interface-keys.txt does not list";
    }
}

// The scan behind the test above reads calls as the compiler does: one text
// per literal run, split only at the call's own commas, comments left out.
TEST(CatalogueTest, TheSourceScanReadsKeysAsWritten) {
    // The sources are raw strings, so the scan sees their quotes and escapes as they would stand
    // in a file. In the third case both the comma in ',' and the one in list{1, 2} must not split,
    // which leaves three arguments, two of them without texts.
    const struct {
        const char* source;
        QList<QStringList> literalsPerArgument;
    } cases[] = {
        {R"src(f(a, "x"))src", {{}, {"x"}}},
        {R"src(g(on ? L("A (b)") : L("C, d"), s(L("e"))))src", {{"A (b)", "C, d"}, {"e"}}},
        {R"src(k(QStringLiteral("Joined "
                                "text \"quoted\" \u2014 done"), ',', list{1, 2}))src",
         {{"Joined text \"quoted\" \u2014 done"}, {}, {}}},
        {R"src(m(QStringLiteral("x") /* "not" */) // "nor this")src", {{"x"}}},
        {R"src(n(QStringLiteral("http://a//b"), /* ) */ QStringLiteral("c")))src",
         {{"http://a//b"}, {"c"}}},
    };
    for (const auto& c : cases) {
        // Comments go first: in the last case the bracket inside the comment would otherwise close
        // the call before its second argument.
        const QString source = withoutComments(QString::fromUtf8(c.source));
        QList<QStringList> found;
        for (const QString& argument : callArguments(source, source.indexOf(u'('))) {
            found << literalTexts(argument);
        }
        EXPECT_EQ(found, c.literalsPerArgument) << c.source;
    }
}

TEST(CatalogueTest, EveryLanguageTranslatesEveryKeyWithItsPlaceholders) {
    const QStringList keys = interfaceKeys();
    for (const QString& code : kTranslatedLanguages) {
        // A missing catalogue is reported once and the walk goes on, so one run shows the state of
        // every language.
        if (!OmbryCatalogues::has(code)) {
            ADD_FAILURE() << "no catalogue for " << code.toStdString() << " (expected "
                          << OmbryCatalogues::fileName(code).toStdString() << " under "
                          << OmbryCatalogues::directory().toStdString() << ")";
            continue;
        }
        QStringList missing;
        for (const QString& key : keys) {
            const std::optional<QString> text = OmbryCatalogues::translation(code, key);
            // A blank translation counts as missing, since the interface would show nothing in its
            // place.
            if (!text || text->trimmed().isEmpty()) {
                missing << key;
                continue;
            }
            EXPECT_EQ(placeholders(*text), placeholders(key))
                << code.toStdString() << ": placeholders changed in \"" << key.toStdString()
                << "\" → \"" << text->toStdString() << "\"";
        }
        // Missing keys are gathered into one failure per language, with their number and an
        // example, instead of one failure per key.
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
        // Comparing the whole list also catches a second context or a repeated one, not just a
        // wrong name.
        EXPECT_EQ(catalogue.contexts, QStringList({OmbryCatalogues::context}))
            << name.toStdString();
        for (const auto& [key, text] : catalogue.entries) {
            EXPECT_TRUE(keys.contains(key))
                << name.toStdString() << " translates a text that is not an interface key: \""
                << key.toStdString() << "\"";
        }
        // Each source catalogue is compiled into the application.
        const QString code = name.mid(6, name.size() - 9);
        // The code is the file name without the 6 characters of "ombry_" and the 3 of ".ts":
        // "ombry_fr.ts" has 11, so 2 are taken from position 6, giving "fr".
        EXPECT_TRUE(OmbryCatalogues::has(code)) << name.toStdString() << " was not compiled in";
    }
}

TEST(CatalogueTest, NoTextTheInterfaceShowsNamesAnotherPlatform) {
    const QStringList keys = interfaceKeys();
    QStringList languages = kTranslatedLanguages;
    // English is included here because its catalogue rewords some keys, and the reworded text is
    // what has to be checked.
    languages.prepend(QStringLiteral("en"));
    for (const QString& code : languages) {
        if (!OmbryCatalogues::has(code)) {
            continue; // reported by the walk above
        }
        for (const QString& key : keys) {
            // Falls back to the key when there is no translation, so a key naming another platform
            // fails unless the catalogue rewords it.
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
    // An entry is allowed if its key, not its translation, names another platform or the
    // permission. Other English texts have to be changed in the key itself, where each language
    // sees the change.
    for (const auto& [key, text] : english.entries) {
        EXPECT_TRUE(namesAnotherPlatform(key) || speaksOfThePermission(key))
            << "the English catalogue should only reword texts naming another platform: \""
            << key.toStdString() << "\"";
        EXPECT_EQ(placeholders(text), placeholders(key)) << key.toStdString();
    }
}

// An unknown language and an unknown key both give nullopt and not the key, so the caller decides
// what to show instead.
TEST(CatalogueTest, AMissingCatalogueOrEntryGivesNothing) {
    EXPECT_EQ(OmbryCatalogues::translation(QStringLiteral("de"), QStringLiteral("Apply Settings")),
              std::nullopt);
    EXPECT_EQ(OmbryCatalogues::translation(QStringLiteral("fr"), QStringLiteral("Not a key")),
              std::nullopt);
    EXPECT_EQ(OmbryCatalogues::translation(QString(), QStringLiteral("Apply Settings")),
              std::nullopt);
}

} // namespace
