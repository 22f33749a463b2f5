#pragma once

// Finds an application's desktop entry in the XDG data folders and reads
// its localised name. Pure file reading, no X server; results are cached
// per instance.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class XdgDesktopEntries {
public:
    struct Entry {
        /// The desktop-file id ("org.gnome.Terminal").
        QString id;
        QString path;
        /// Name in the best matching language, else the plain Name.
        QString name;
        QString startupWMClass;
        /// The Icon value: an icon-theme name or an absolute file path ("" when
        /// the entry names none).
        QString icon;
    };

    /// dataFolders: the XDG data folders in priority order (each holding an
    /// "applications" folder); locale: a POSIX locale name such as
    /// "de_CH.UTF-8@euro".
    XdgDesktopEntries(QStringList dataFolders, const QString& locale);

    /// The folders of the environment: $XDG_DATA_HOME (or ~/.local/share),
    /// then $XDG_DATA_DIRS (or /usr/local/share:/usr/share).
    static QStringList environmentDataFolders();
    /// The message locale of the environment (LC_ALL, LC_MESSAGES, LANG).
    static QString environmentLocale();

    /// The entry whose id is id (with or without ".desktop"), else the entry
    /// whose StartupWMClass or id equals windowClass (case-insensitively).
    std::optional<Entry> find(const QString& id, const QString& windowClass);

    /// Reads one desktop file; nothing when it is unreadable, too large, has
    /// no [Desktop Entry] group or no Name.
    static std::optional<Entry> read(const QString& path, const QString& id, const QString& locale);

    /// The Name[...] keys to try for locale, best first ("Name" last).
    static QStringList nameKeys(const QString& locale);

    /// Undoes the desktop-entry escapes (\s \n \t \r \\) of a value.
    static QString unescape(const QString& value);

private:
    /// The keys read() keeps for locale: the name keys best first, then
    /// StartupWMClass and Icon.
    static QList<QByteArray> keptKeys(const QString& locale);
    static std::optional<Entry> read(const QString& path, const QString& id,
                                     const QList<QByteArray>& keys);
    std::optional<Entry> byId(const QString& id);
    void buildIndex();

    QStringList folders_;
    /// keptKeys() of the locale, made once for every entry read.
    QList<QByteArray> keys_;
    QHash<QString, std::optional<Entry>> byIdCache_;
    bool indexed_ = false;
    /// Lower-cased StartupWMClass and ids → entry, for the class search.
    QHash<QString, Entry> byClass_;
};
