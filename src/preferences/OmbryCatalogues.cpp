/*
 * Answers text lookups from a process-wide map of language code to loaded translator. has and
 * translation both go through catalogue(), which loads on the first request and remembers failures
 * too. A file added or replaced later is therefore noticed only after setDirectory or clearCache
 * has emptied the map.
 */
#include "preferences/OmbryCatalogues.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

struct CatalogueCache {
    QString directory = QStringLiteral(":/i18n");
    // A null entry remembers that the code has no usable catalogue.
    std::map<QString, std::unique_ptr<QTranslator>> loaded;
};

CatalogueCache& cache() {
    // Kept for the life of the process; never destroyed, so lookups made while
    // other static objects are torn down stay safe.
    static auto* instance = new CatalogueCache;
    return *instance;
}

// The cache owns the returned translator; the pointer dangles once the map is cleared, so don't
// keep it between calls.
QTranslator* catalogue(const QString& code) {
    CatalogueCache& c = cache();
    auto found = c.loaded.find(code);
    if (found != c.loaded.end()) {
        return found->second.get();
    }
    auto translator = std::make_unique<QTranslator>();
    const QString path = QDir(c.directory).filePath(OmbryCatalogues::fileName(code));
    if (code.isEmpty() || !QFileInfo::exists(path) || !translator->load(path)) {
        translator.reset();
    }
    // Taken before the move, which leaves translator null; the object itself stays at the same
    // address.
    QTranslator* result = translator.get();
    c.loaded.emplace(code, std::move(translator));
    return result;
}

} // namespace

QString OmbryCatalogues::directory() {
    return cache().directory;
}

void OmbryCatalogues::setDirectory(const QString& path) {
    CatalogueCache& c = cache();
    c.directory = path.isEmpty() ? QStringLiteral(":/i18n") : path;
    c.loaded.clear();
}

QString OmbryCatalogues::fileName(const QString& code) {
    return QStringLiteral("ombry_") + code + QStringLiteral(".qm");
}

bool OmbryCatalogues::has(const QString& code) {
    return catalogue(code) != nullptr;
}

std::optional<QString> OmbryCatalogues::translation(const QString& code, const QString& key) {
    QTranslator* translator = catalogue(code);
    if (translator == nullptr) {
        return std::nullopt;
    }
    const QByteArray source = key.toUtf8();
    QString text = translator->translate(context, source.constData());
    // QTranslator returns a null string for an unknown key, and isEmpty() covers that as well as
    // an empty entry.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

void OmbryCatalogues::clearCache() {
    cache().loaded.clear();
}
