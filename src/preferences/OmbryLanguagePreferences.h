#pragma once

// The interface language: the user's choice, stored at once, resolved to the
// language code every text lookup uses, with the matching locale and writing
// direction. Main thread only.

#include "preferences/OmbryLanguage.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SettingsStore;

class OmbryLanguagePreferences : public QObject {
    Q_OBJECT
public:
    /// Supplies the user's preferred languages, most preferred first.
    using PreferredLanguagesProvider = std::function<QStringList()>;

    /// The store key of the choice.
    static inline const QString storageKey = QStringLiteral("ombry-interface-language-v1");

    /// Loads the stored choice from store; anything but one of the twelve
    /// codes counts as `automatic`. store must outlive this object.
    explicit OmbryLanguagePreferences(SettingsStore& store, QObject* parent = nullptr);

    /// The process-wide instance on SettingsStore::standard(), created on
    /// first use and never released.
    static OmbryLanguagePreferences& shared();

    /// The user's choice.
    OmbryLanguage selection() const { return selection_; }

    /// Replaces the choice and stores its code, on every call, also when it
    /// does not change. Emits objectWillChange() before and objectDidChange()
    /// after.
    void setSelection(OmbryLanguage language);

    /// The code every lookup uses: the selected language's, or for
    /// `automatic` the first preferred language that matches a table entry
    /// ("en" when none does). Never "auto". Worked out afresh on each call.
    QString effectiveCode() const;

    /// A locale for effectiveCode().
    QLocale locale() const;

    /// Right-to-left for Arabic and Urdu, left-to-right otherwise.
    Qt::LayoutDirection direction() const;

    /// The translation of key in the effective language, or key itself when
    /// there is no catalogue or no entry for it.
    QString localized(const QString& key) const;

    /// localized(key) with its "%@" filled with argument.
    QString formatted(const QString& key, const QString& argument) const;

    /// localized(key) with its "%@" placeholders filled with arguments in
    /// order; placeholders without an argument are left as they are.
    QString formatted(const QString& key, const QStringList& arguments) const;

    /// localized(key) with its "%lld" filled with number, written as the
    /// effective locale writes whole numbers (without grouping).
    QString formattedCount(const QString& key, qint64 number) const;

    /// The effective code for selection, given the preferred languages in
    /// order. The rule behind effectiveCode().
    static QString resolveEffectiveCode(OmbryLanguage selection, const QStringList& preferred);

    /// The preferred languages: the installed provider's answer, or the
    /// environment's (see preferredLanguagesFromEnvironment()).
    static QStringList preferredLanguages();

    /// Installs provider as the source of preferred languages; an empty
    /// function restores the environment.
    static void setPreferredLanguagesProvider(PreferredLanguagesProvider provider);

    /// The preferred languages as gettext finds them: the locale of messages
    /// is the first non-empty of LC_ALL, LC_MESSAGES and LANG; unless that
    /// locale is "C" or "POSIX" (or unset), the colon-separated LANGUAGE list
    /// comes first, followed by the locale itself. Encodings (".UTF-8") and
    /// modifiers ("@euro") are removed; "C" and "POSIX" are never languages.
    static QStringList languagesFromEnvironment(const QString& language, const QString& lcAll,
                                                const QString& lcMessages, const QString& lang);

    /// languagesFromEnvironment() of the process environment.
    static QStringList preferredLanguagesFromEnvironment();

    /// Fills the "%@" placeholders of format with arguments, in one pass.
    static QString fillPlaceholders(const QString& format, const QStringList& arguments);

public slots:
    /// To be called when the system's language settings may have changed.
    /// While `automatic` is selected, announces a change (without touching
    /// the selection) so every view re-reads effectiveCode(); otherwise does
    /// nothing.
    void systemLanguagesChanged();

signals:
    /// Emitted before each assignment of the selection (and on a system
    /// language change while `automatic` is selected).
    void objectWillChange();
    /// Emitted after each such change; views re-render on it, reading the
    /// new values.
    void objectDidChange();

private:
    SettingsStore& store_;
    OmbryLanguage selection_ = OmbryLanguage::automatic;
};
