/*
 * Looks up desktop entries by id and, failing that, by window class. find first asks byId, which
 * tries the paths an id can stand for, folder by folder, and remembers the answer. If that gives
 * nothing, a class search uses an index of the installed entries, built on first need. Both routes
 * parse files through the same read, with the key list prepared in the constructor, and both let
 * earlier data folders win over later ones.
 */
#include "platform/desktop/XdgDesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kMaxEntrySize = 512 * 1024;

// The 8 is the length of ".desktop".
QString stripDesktopSuffix(QString id) {
    if (id.endsWith(QLatin1String(".desktop"))) {
        id.chop(8);
    }
    return id;
}

// byId builds file names from the id, so it must hold 1 to 255 characters, no slash and no leading
// dot. A subfolder can then come only from the hyphen replacement in byId.
bool safeId(const QString& id) {
    return !id.isEmpty() && id.size() < 256 && !id.contains(QLatin1Char('/')) &&
           !id.startsWith(QLatin1Char('.'));
}

} // namespace

XdgDesktopEntries::XdgDesktopEntries(QStringList dataFolders, const QString& locale)
    : folders_(std::move(dataFolders)), keys_(keptKeys(locale)) {}

// Relative folders in either variable are dropped. A folder listed twice keeps its first, higher
// place.
QStringList XdgDesktopEntries::environmentDataFolders() {
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
        home = QDir::homePath() + QStringLiteral("/.local/share");
    }
    folders << home;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir) && !folders.contains(dir)) {
            folders << dir;
        }
    }
    return folders;
}

// A variable that is set but empty counts as unset, and the next one is asked.
QString XdgDesktopEntries::environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QStringLiteral("C");
}

// For de_CH.UTF-8@euro the result is Name[de_CH@euro], Name[de_CH], Name[de@euro], Name[de], Name.
QStringList XdgDesktopEntries::nameKeys(const QString& locale) {
    // lang_COUNTRY.ENCODING@MODIFIER: the encoding never takes part; try
    // lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang.
    QString rest = locale;
    QString modifier;
    // The modifier is cut off first, since it follows the encoding; cutting at the dot first would
    // lose it.
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(QLatin1Char('.')); dot >= 0) {
        rest.truncate(dot);
    }
    QString lang = rest;
    QString country;
    if (const qsizetype underscore = rest.indexOf(QLatin1Char('_')); underscore >= 0) {
        lang = rest.left(underscore);
        country = rest.mid(underscore + 1);
    }
    QStringList keys;
    // C and POSIX name no language, so they leave only the plain Name.
    if (!lang.isEmpty() && lang != QLatin1String("C") && lang != QLatin1String("POSIX")) {
        if (!country.isEmpty() && !modifier.isEmpty()) {
            keys << QStringLiteral("Name[%1_%2@%3]").arg(lang, country, modifier);
        }
        if (!country.isEmpty()) {
            keys << QStringLiteral("Name[%1_%2]").arg(lang, country);
        }
        if (!modifier.isEmpty()) {
            keys << QStringLiteral("Name[%1@%2]").arg(lang, modifier);
        }
        keys << QStringLiteral("Name[%1]").arg(lang);
    }
    keys << QStringLiteral("Name");
    return keys;
}

// One pass from left to right, so an escaped backslash followed by n yields a backslash and an n,
// not a line break. Unknown escapes and a lone backslash at the end are kept as they stand.
QString XdgDesktopEntries::unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value[i];
        if (ch != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += ch;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            out += QLatin1Char('\\');
            out += next;
            break;
        }
    }
    return out;
}

// read() finds StartupWMClass and Icon by counting from the end of this list, so they must stay
// the last two, in this order.
QList<QByteArray> XdgDesktopEntries::keptKeys(const QString& locale) {
    QList<QByteArray> keys;
    for (const QString& key : nameKeys(locale)) {
        keys.append(key.toUtf8());
    }
    keys.append(QByteArrayLiteral("StartupWMClass"));
    keys.append(QByteArrayLiteral("Icon"));
    return keys;
}

std::optional<XdgDesktopEntries::Entry>
XdgDesktopEntries::read(const QString& path, const QString& id, const QString& locale) {
    return read(path, id, keptKeys(locale));
}

std::optional<XdgDesktopEntries::Entry>
XdgDesktopEntries::read(const QString& path, const QString& id, const QList<QByteArray>& keys) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntrySize) {
        return std::nullopt;
    }
    // The read is capped too, so a file that grows after the size check still cannot exceed the
    // limit.
    const QByteArray data = file.read(kMaxEntrySize);
    // Only the keys kept are decoded: an entry names itself, describes
    // itself and lists its keywords in dozens of languages, and the class
    // index reads every entry installed.
    const qsizetype startupWMClassKey = keys.size() - 2;
    const qsizetype iconKey = keys.size() - 1;
    // The first value of each key counts.
    QList<std::optional<QByteArrayView>> values(keys.size());
    bool inMainGroup = false;
    bool sawMainGroup = false;
    // Lines, keys and the values kept are views into data, which must stay alive and unchanged
    // until the values are decoded below.
    const QByteArrayView text(data);
    for (qsizetype begin = 0; begin < text.size();) {
        qsizetype end = text.indexOf('\n', begin);
        if (end < 0) {
            end = text.size();
        }
        const QByteArrayView line = text.sliced(begin, end - begin).trimmed();
        // Moved on before any continue, so that skipped lines cannot stall the loop.
        begin = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        if (!inMainGroup) {
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) {
            continue;
        }
        const QByteArrayView key = line.first(eq).trimmed();
        for (qsizetype k = 0; k < keys.size(); ++k) {
            // An empty value also fills its slot, so a later duplicate of the key is ignored.
            if (!values[k] && key == keys[k]) {
                values[k] = line.sliced(eq + 1);
                break;
            }
        }
    }
    if (!sawMainGroup) {
        return std::nullopt;
    }
    // Trimmed before unescaping, so that a space written as \s at either end survives.
    const auto value = [&values](qsizetype k) {
        return values[k] ? unescape(QString::fromUtf8(*values[k]).trimmed()) : QString();
    };
    Entry entry;
    entry.id = id;
    entry.path = path;
    // The name keys come best first. A missing or empty translation falls through to the next key,
    // down to the plain Name.
    for (qsizetype k = 0; k < startupWMClassKey; ++k) {
        const QString name = value(k);
        if (!name.isEmpty()) {
            entry.name = name;
            break;
        }
    }
    if (entry.name.isEmpty()) {
        return std::nullopt;
    }
    entry.startupWMClass = value(startupWMClassKey);
    entry.icon = value(iconKey);
    return entry;
}

std::optional<XdgDesktopEntries::Entry> XdgDesktopEntries::byId(const QString& rawId) {
    const QString id = stripDesktopSuffix(rawId);
    if (!safeId(id)) {
        return std::nullopt;
    }
    // Misses are cached as well: an entry installed after a failed lookup stays unknown to byId in
    // this instance.
    if (auto it = byIdCache_.constFind(id); it != byIdCache_.constEnd()) {
        return *it;
    }
    std::optional<Entry> found;
    for (const QString& folder : folders_) {
        const QString base = folder + QStringLiteral("/applications/");
        // "vendor-app.desktop" may live at "vendor/app.desktop".
        QStringList candidates{base + id + QStringLiteral(".desktop")};
        if (id.contains(QLatin1Char('-'))) {
            QString nested = id;
            // Only the first hyphen becomes a slash: "a-b-c" is also tried as "a/b-c.desktop".
            nested.replace(nested.indexOf(QLatin1Char('-')), 1, QLatin1Char('/'));
            candidates << base + nested + QStringLiteral(".desktop");
        }
        for (const QString& path : candidates) {
            if (QFileInfo::exists(path)) {
                // A file that exists but gives no entry does not end the search; the next
                // candidate or folder is tried.
                found = read(path, id, keys_);
                if (found) {
                    break;
                }
            }
        }
        if (found) {
            break;
        }
    }
    byIdCache_.insert(id, found);
    return found;
}

// Called once, by the first find that needs the class search. Entries installed later are not
// added.
void XdgDesktopEntries::buildIndex() {
    indexed_ = true;
    // Folders earlier in the list win: walk them in reverse and overwrite.
    for (auto folder = folders_.crbegin(); folder != folders_.crend(); ++folder) {
        const QString base = *folder + QStringLiteral("/applications");
        QDirIterator it(base, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        // Limits the walk to 5000 files per data folder; files that give no entry count too.
        int budget = 5000;
        while (it.hasNext() && budget-- > 0) {
            const QString path = it.next();
            // The id comes from the path below "applications": "vendor/app.desktop" becomes
            // "vendor-app", the reverse of the nested lookup in byId.
            QString id = QDir(base).relativeFilePath(path);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            id = stripDesktopSuffix(id);
            std::optional<Entry> entry = read(path, id, keys_);
            if (!entry) {
                continue;
            }
            // Stored under both keys, so a window class that matches the file id is found even
            // without StartupWMClass. insert replaces what is there, which lets the folders walked
            // last win.
            byClass_.insert(id.toLower(), *entry);
            if (!entry->startupWMClass.isEmpty()) {
                byClass_.insert(entry->startupWMClass.toLower(), *entry);
            }
        }
    }
}

std::optional<XdgDesktopEntries::Entry> XdgDesktopEntries::find(const QString& id,
                                                                const QString& windowClass) {
    if (!id.isEmpty()) {
        if (std::optional<Entry> entry = byId(id)) {
            return entry;
        }
    }
    // Without a class there is nothing to search for, and the costly index is not built.
    if (windowClass.isEmpty()) {
        return std::nullopt;
    }
    if (!indexed_) {
        buildIndex();
    }
    if (auto it = byClass_.constFind(windowClass.toLower()); it != byClass_.constEnd()) {
        return *it;
    }
    return std::nullopt;
}
