/*
 * Reduces the user's choice to one language code, from which the locale, writing direction and
 * text lookups all follow. An explicit choice is its own code; automatic walks the preferred
 * languages, taken from the installed provider or else from the environment. The resolved code is
 * not cached, so a changed system language counts from the next call, but listeners hear of it
 * only through systemLanguagesChanged. Formatted text is translated first and filled afterwards,
 * so the placeholders that count are those of the translation.
 */
#include "preferences/OmbryLanguagePreferences.h"

#include "platform/SettingsStore.h"
#include "preferences/OmbryCatalogues.h"

namespace {

OmbryLanguagePreferences::PreferredLanguagesProvider& installedProvider() {
    static OmbryLanguagePreferences::PreferredLanguagesProvider provider;
    return provider;
}

// "pt_BR.UTF-8@euro" → "pt_BR"
QString withoutEncodingAndModifier(const QString& entry) {
    QString result = entry.trimmed();
    const qsizetype modifier = result.indexOf(u'@');
    if (modifier >= 0) {
        result.truncate(modifier);
    }
    const qsizetype encoding = result.indexOf(u'.');
    if (encoding >= 0) {
        result.truncate(encoding);
    }
    return result;
}

// Expects an entry already stripped of its encoding, so "C.UTF-8" arrives as "C" and is refused.
bool isLanguage(const QString& entry) {
    return !entry.isEmpty() && entry != QLatin1String("C") && entry != QLatin1String("POSIX");
}

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

} // namespace

OmbryLanguagePreferences::OmbryLanguagePreferences(SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    const QString stored = store_.stringForKey(storageKey).value_or(QStringLiteral("auto"));
    // An unknown code is not corrected in the store; it stays there until the next setSelection.
    selection_ = fromRawValue<OmbryLanguage>(stored).value_or(OmbryLanguage::automatic);
}

OmbryLanguagePreferences& OmbryLanguagePreferences::shared() {
    static auto* instance = new OmbryLanguagePreferences(SettingsStore::standard());
    return *instance;
}

void OmbryLanguagePreferences::setSelection(OmbryLanguage language) {
    emit objectWillChange();
    // Assigned between the signals, so slots on objectWillChange still resolve the old choice.
    selection_ = language;
    store_.setString(storageKey, rawValue(language));
    emit objectDidChange();
}

QString OmbryLanguagePreferences::effectiveCode() const {
    // Gives the same answer as resolveEffectiveCode would, but without calling the provider or
    // reading the environment for an explicit choice.
    if (selection_ != OmbryLanguage::automatic) {
        return rawValue(selection_);
    }
    return resolveEffectiveCode(selection_, preferredLanguages());
}

QLocale OmbryLanguagePreferences::locale() const {
    return QLocale(effectiveCode());
}

Qt::LayoutDirection OmbryLanguagePreferences::direction() const {
    const QString code = effectiveCode();
    // A further right-to-left language must be added here as well as to the table.
    return code == QLatin1String("ar") || code == QLatin1String("ur") ? Qt::RightToLeft
                                                                      : Qt::LeftToRight;
}

QString OmbryLanguagePreferences::localized(const QString& key) const {
    return OmbryCatalogues::translation(effectiveCode(), key).value_or(key);
}

QString OmbryLanguagePreferences::formatted(const QString& key, const QString& argument) const {
    return fillPlaceholders(localized(key), {argument});
}

QString OmbryLanguagePreferences::formatted(const QString& key,
                                            const QStringList& arguments) const {
    return fillPlaceholders(localized(key), arguments);
}

QString OmbryLanguagePreferences::formattedCount(const QString& key, qint64 number) const {
    QLocale numbers = locale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = localized(key);
    // Only the first "%lld" is replaced, and 4 is its length; text without one is returned
    // unchanged.
    const qsizetype at = text.indexOf(QLatin1String("%lld"));
    if (at >= 0) {
        text.replace(at, 4, numbers.toString(number));
    }
    return text;
}

QString OmbryLanguagePreferences::resolveEffectiveCode(OmbryLanguage selection,
                                                       const QStringList& preferred) {
    if (selection != OmbryLanguage::automatic) {
        return rawValue(selection);
    }
    // The user's order outranks the table's: for "de_DE", "pt_BR", "fr" the first matches nothing,
    // the second becomes "pt-br" and gives "pt", and "fr" is never tried.
    for (const QString& entry : preferred) {
        const QString normalized = QString(entry).replace(u'_', u'-').toLower();
        // Every Chinese variant maps to the one Chinese catalogue: "zh_TW" gives "zh-Hans", which
        // the prefix test below would miss.
        if (normalized.startsWith(QLatin1String("zh"))) {
            return rawValue(OmbryLanguage::chinese);
        }
        for (OmbryLanguage language : allCases<OmbryLanguage>()) {
            if (language == OmbryLanguage::automatic || language == OmbryLanguage::chinese) {
                continue;
            }
            const QString code = rawValue(language).toLower();
            // The hyphen keeps longer codes apart: "hi-in" matches "hi", but "hil" does not.
            if (normalized == code || normalized.startsWith(code + u'-')) {
                return rawValue(language);
            }
        }
    }
    return rawValue(OmbryLanguage::english);
}

QStringList OmbryLanguagePreferences::preferredLanguages() {
    const PreferredLanguagesProvider& provider = installedProvider();
    // A provider that returns an empty list is taken at its word; the environment is not
    // consulted, and resolution ends at English.
    return provider ? provider() : preferredLanguagesFromEnvironment();
}

void OmbryLanguagePreferences::setPreferredLanguagesProvider(PreferredLanguagesProvider provider) {
    installedProvider() = std::move(provider);
}

QStringList OmbryLanguagePreferences::languagesFromEnvironment(const QString& language,
                                                               const QString& lcAll,
                                                               const QString& lcMessages,
                                                               const QString& lang) {
    QString messagesLocale;
    // The first candidate that isn't blank decides alone: LC_ALL "C" gives an empty list even when
    // LANG is "da_DK.UTF-8".
    for (const QString& candidate : {lcAll, lcMessages, lang}) {
        if (!candidate.trimmed().isEmpty()) {
            messagesLocale = candidate.trimmed();
            break;
        }
    }
    // As gettext does, an unset or plain "C"/"POSIX" locale means untranslated
    // messages, whatever LANGUAGE says.
    if (messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") ||
        messagesLocale == QLatin1String("POSIX")) {
        return {};
    }
    QStringList result;
    const auto add = [&result](const QString& entry) {
        const QString cleaned = withoutEncodingAndModifier(entry);
        if (isLanguage(cleaned) && !result.contains(cleaned)) {
            result.append(cleaned);
        }
    };
    // LANGUAGE "da:pt_BR" with LANG "da_DK.UTF-8" gives "da", "pt_BR", "da_DK"; duplicates are
    // judged on the cleaned text, so "da" and "da_DK" both stay.
    for (const QString& entry : language.split(u':', Qt::SkipEmptyParts)) {
        add(entry);
    }
    add(messagesLocale);
    return result;
}

QStringList OmbryLanguagePreferences::preferredLanguagesFromEnvironment() {
    return languagesFromEnvironment(environment("LANGUAGE"), environment("LC_ALL"),
                                    environment("LC_MESSAGES"), environment("LANG"));
}

QString OmbryLanguagePreferences::fillPlaceholders(const QString& format,
                                                   const QStringList& arguments) {
    QString result;
    result.reserve(format.size() + 16);
    qsizetype next = 0;
    qsizetype from = 0;
    while (from < format.size()) {
        // The search runs over format, never over result, so a "%@" inside an argument is kept as
        // plain text. With "%@ of %@" and the single argument "3", the second search stops at 6
        // and the tail from 2 is appended, giving "3 of %@".
        const qsizetype at = format.indexOf(QLatin1String("%@"), from);
        if (at < 0 || next >= arguments.size()) {
            break;
        }
        result += QStringView(format).mid(from, at - from);
        result += arguments.at(next++);
        from = at + 2;
    }
    result += QStringView(format).mid(from);
    return result;
}

void OmbryLanguagePreferences::systemLanguagesChanged() {
    if (selection_ != OmbryLanguage::automatic) {
        return;
    }
    // Nothing is assigned between the two signals, so the effective code may already be the new
    // one when the first arrives.
    emit objectWillChange();
    emit objectDidChange();
}
