#include "platform/JsonFileSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void warn(const QString& line) {
    std::fprintf(stderr, "[OMBRY] %s\n", line.toLocal8Bit().constData());
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates folder and its missing parents with mode 0700.
bool makeFolder(const QString& folder, QString* problem) {
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir()) {
        return true;
    }
    const int slash = clean.lastIndexOf(u'/');
    if (slash > 0 && !makeFolder(clean.left(slash), problem)) {
        return false;
    }
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("cannot create the folder %1: %2").arg(clean, errnoText(errno));
        return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

using LoadState = JsonFileSettingsStore::LoadState;

// Reads the settings object at path into values, and the file's bytes into
// bytes; the reason for anything but loaded goes to problem.
LoadState readFile(const QString& path, QJsonObject* values, QString* problem, QByteArray* bytes) {
    bytes->clear();
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return LoadState::missing;
    }
    if (!info.exists()) {
        *problem = QStringLiteral("it is a link to nothing");
    } else if (!info.isFile()) {
        *problem = QStringLiteral("it is not a regular file");
    } else if (info.size() > JsonFileSettingsStore::maxFileSize) {
        *problem =
            QStringLiteral("it is larger than %1 bytes").arg(JsonFileSettingsStore::maxFileSize);
    } else if (!file.open(QIODevice::ReadOnly)) {
        // Not broken, only closed to us: left alone.
        *problem = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        return LoadState::unreadable;
    } else {
        // Read at most one byte beyond the limit, in case the file grew.
        const QByteArray data = file.read(JsonFileSettingsStore::maxFileSize + 1);
        *bytes = data;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (data.size() > JsonFileSettingsStore::maxFileSize) {
            *problem = QStringLiteral("it is larger than %1 bytes")
                           .arg(JsonFileSettingsStore::maxFileSize);
        } else if (error.error != QJsonParseError::NoError) {
            *problem = QStringLiteral("it is not valid JSON (%1 at offset %2)")
                           .arg(error.errorString())
                           .arg(error.offset);
        } else if (!document.isObject()) {
            *problem = QStringLiteral("it does not hold a JSON object");
        } else {
            *values = document.object();
            return LoadState::loaded;
        }
    }
    return LoadState::malformed;
}

// Replaces path with data atomically: a private temporary file in the same
// folder receives the data, is synced and renamed over path; the folder is
// synced afterwards so the rename survives a crash.
bool replaceFile(const QString& path, const QByteArray& data, QString* problem) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeFolder(folder, problem)) {
        return false;
    }
    QByteArray tmpl = QFile::encodeName(folder + QStringLiteral("/.") + QFileInfo(path).fileName() +
                                        QStringLiteral(".tmp-XXXXXX"));
    const int fd = ::mkstemp(tmpl.data()); // created with mode 0600
    if (fd < 0) {
        *problem = QStringLiteral("cannot create a temporary file in %1: %2")
                       .arg(folder, errnoText(errno));
        return false;
    }
    int error = 0;
    if (::fchmod(fd, 0600) != 0 || !writeAll(fd, data) || ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tmpl.constData());
        *problem = QStringLiteral("cannot write %1: %2").arg(path, errnoText(error));
        return false;
    }
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// The file that writes replace: the final target of a chain of symbolic
// links, else path. A loop, or a chain longer than the system follows, is
// written at path (replacing the first link) rather than nowhere.
QString writeTarget(const QString& path) {
    QString current = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            return current;
        }
        const QString target = info.symLinkTarget();
        if (target.isEmpty()) {
            return current;
        }
        current = target;
    }
    return path;
}

// Removes the temporary files of path's writes that a kill in the middle of
// one left behind: ours by name and owner, and old enough that no write in
// progress (of another instance on another display) can still own them.
void removeStaleTemporaryFiles(const QString& path) {
    const QFileInfo file(path);
    const QString prefix = QStringLiteral(".") + file.fileName() + QStringLiteral(".tmp-");
    const QDir folder = file.absoluteDir();
    const QDateTime staleBefore =
        QDateTime::currentDateTimeUtc().addSecs(-JsonFileSettingsStore::staleTemporaryAgeSeconds);
    const QFileInfoList candidates =
        folder.entryInfoList({prefix + QStringLiteral("??????")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (candidate.ownerId() == ::getuid() && candidate.lastModified().toUTC() < staleBefore) {
            ::unlink(QFile::encodeName(candidate.absoluteFilePath()).constData());
        }
    }
}

} // namespace

JsonFileSettingsStore::JsonFileSettingsStore(QString filePath, Access access)
    : filePath_(std::move(filePath)), access_(access) {
    if (access_ == Access::readWrite) {
        removeStaleTemporaryFiles(writeTarget(filePath_));
    }
    load();
}

void JsonFileSettingsStore::load() {
    loadState_ = readFile(filePath_, &values_, &loadProblem_, &onDisk_);
    if (loadState_ == LoadState::malformed) {
        // A directory in the way cannot be replaced by a file anyway;
        // anything else is kept aside before the first write.
        quarantinePending_ = !QFileInfo(filePath_).isDir();
    }
    if (loadState_ == LoadState::unreadable) {
        setProblem(
            OmbrySettingsProblem{OmbrySettingsProblem::Kind::unreadable, filePath_, loadProblem_});
    }
    if (loadState_ == LoadState::unreadable && access_ == Access::readWrite) {
        warn(QStringLiteral("The settings file %1 cannot be read (%2); it is left as it is and "
                            "changes are not saved until it can be read.")
                 .arg(filePath_, loadProblem_));
    }
}

std::optional<QJsonValue> JsonFileSettingsStore::object(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

void JsonFileSettingsStore::setObject(const QString& key, const QJsonValue& value) {
    if (value.isUndefined()) {
        removeObject(key);
        return;
    }
    values_.insert(key, value);
    changedKeys_.insert(key);
    persist();
}

void JsonFileSettingsStore::removeObject(const QString& key) {
    if (!values_.contains(key)) {
        return;
    }
    values_.remove(key);
    changedKeys_.insert(key);
    persist();
}

QStringList JsonFileSettingsStore::keys() const {
    return values_.keys();
}

bool JsonFileSettingsStore::moveMalformedFileAside(QString* problem) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = filePath_ + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = filePath_ + QStringLiteral(".corrupt-") + stamp + u'-' + QString::number(n);
    }
    if (::rename(QFile::encodeName(filePath_).constData(), QFile::encodeName(target).constData()) !=
        0) {
        *problem = QStringLiteral("the settings file %1 could not be used (%2) and could not be "
                                  "moved aside (%3)")
                       .arg(filePath_, loadProblem_, errnoText(errno));
        return false;
    }
    quarantinePending_ = false;
    quarantinePath_ = target;
    setProblem(OmbrySettingsProblem{OmbrySettingsProblem::Kind::movedAside, target, loadProblem_});
    warn(QStringLiteral("The settings file %1 could not be used (%2); it was moved to %3 and "
                        "settings start afresh.")
             .arg(filePath_, loadProblem_, target));
    return true;
}

bool JsonFileSettingsStore::takeInChangesOnDisk() {
    QJsonObject disk;
    QString problem;
    QByteArray bytes;
    const LoadState state = readFile(filePath_, &disk, &problem, &bytes);
    if (state != LoadState::unreadable && loadState_ != LoadState::unreadable && bytes == onDisk_) {
        return true; // as this store last read or wrote it
    }
    onDisk_ = bytes;
    switch (state) {
    case LoadState::loaded:
        // Theirs, with ours on top, key by key.
        for (const QString& key : std::as_const(changedKeys_)) {
            const auto ours = values_.constFind(key);
            if (ours != values_.constEnd()) {
                disk.insert(key, ours.value());
            } else {
                disk.remove(key);
            }
        }
        values_ = disk;
        loadState_ = LoadState::loaded;
        loadProblem_.clear();
        quarantinePending_ = false;
        return true;
    case LoadState::missing:
        // Removed meanwhile: everything held is written.
        quarantinePending_ = false;
        return true;
    case LoadState::malformed:
        loadProblem_ = problem;
        quarantinePending_ = !QFileInfo(filePath_).isDir();
        return true;
    case LoadState::unreadable:
        if (loadState_ != LoadState::unreadable) {
            warn(QStringLiteral("The settings file %1 cannot be read (%2); it is left as it is "
                                "and changes are not saved until it can be read.")
                     .arg(filePath_, problem));
        }
        loadState_ = LoadState::unreadable;
        loadProblem_ = problem;
        setProblem(
            OmbrySettingsProblem{OmbrySettingsProblem::Kind::unreadable, filePath_, problem});
        return false;
    }
    return false;
}

void JsonFileSettingsStore::persist() {
    if (access_ == Access::readOnly) {
        return;
    }
    if (!takeInChangesOnDisk()) {
        // Never over a file we could not read: the changes stay in memory.
        lastWriteSucceeded_ = false;
        return;
    }
    QString problem;
    bool saved = !quarantinePending_ || moveMalformedFileAside(&problem);
    if (saved) {
        const QByteArray data = QJsonDocument(values_).toJson(QJsonDocument::Indented);
        saved = replaceFile(writeTarget(filePath_), data, &problem);
        if (saved) {
            onDisk_ = data;
        }
    }
    // A failure is reported once per run of failures, not at every change.
    if (!saved && lastWriteSucceeded_) {
        warn(QStringLiteral("Could not save settings: %1; changes are kept in memory.")
                 .arg(problem));
    }
    lastWriteSucceeded_ = saved;
    if (saved) {
        changedKeys_.clear();
        // A file moved aside stays worth telling for the rest of the run.
        if (problem_ && problem_->kind != OmbrySettingsProblem::Kind::movedAside) {
            setProblem(std::nullopt);
        }
    } else {
        setProblem(OmbrySettingsProblem{OmbrySettingsProblem::Kind::notSaved, filePath_, problem});
    }
}

void JsonFileSettingsStore::setProblem(std::optional<OmbrySettingsProblem> problem) {
    if (problem_ == problem) {
        return;
    }
    problem_ = std::move(problem);
    if (problemObserver_) {
        problemObserver_();
    }
}
