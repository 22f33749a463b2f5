#pragma once

// A settings domain kept as one JSON object in one file. The file is read
// once, at construction; every change rewrites it atomically (a temporary
// file in the same folder, synced, then renamed over the old one), with mode
// 0600, creating missing folders with mode 0700. A symbolic link at the path
// is followed to its final target, which is replaced; the links are kept. A
// writable store removes, when it opens, the temporary files a write killed
// midway left behind (older than staleTemporaryAgeSeconds).
//
// A file that cannot be read, is larger than maxFileSize, is not valid JSON
// or does not hold an object loads as empty. It is never overwritten: just
// before the first write it is renamed to "<file>.corrupt-<UTC time>" and one
// "[OMBRY] " line on stderr says where it went. A read-only store never
// touches its file; changes made to it stay in memory.
//
// Changes made to the file by other processes after loading are not seen and
// are replaced by the next write.

#include "platform/SettingsStore.h"

#include <QJsonObject>

class JsonFileSettingsStore : public SettingsStore {
public:
    enum class Access { readWrite, readOnly };

    /// What construction found at the path.
    enum class LoadState {
        missing,  ///< no file: the store starts empty
        loaded,   ///< a JSON object was read
        malformed ///< unreadable, too large, not JSON or not an object
    };

    static constexpr qint64 maxFileSize = 8 * 1024 * 1024;
    /// Temporary files of this age are no write's in progress.
    static constexpr qint64 staleTemporaryAgeSeconds = 60;

    explicit JsonFileSettingsStore(QString filePath, Access access = Access::readWrite);

    std::optional<QJsonValue> object(const QString& key) const override;
    void setObject(const QString& key, const QJsonValue& value) override;
    void removeObject(const QString& key) override;
    QStringList keys() const override;

    const QString& filePath() const { return filePath_; }
    LoadState loadState() const { return loadState_; }
    /// Why the file was found malformed; empty otherwise.
    const QString& loadProblem() const { return loadProblem_; }
    /// Where a malformed file was moved, once it has been; empty otherwise.
    const QString& quarantinePath() const { return quarantinePath_; }
    /// Whether a malformed file will be moved aside before the first write.
    bool quarantinePending() const { return quarantinePending_; }
    /// False when the last attempt to save failed (the values are still held).
    bool lastWriteSucceeded() const { return lastWriteSucceeded_; }

private:
    void load();
    void persist();
    bool moveMalformedFileAside(QString* problem);

    QString filePath_;
    Access access_;
    QJsonObject values_;
    LoadState loadState_ = LoadState::missing;
    QString loadProblem_;
    QString quarantinePath_;
    bool quarantinePending_ = false;
    bool lastWriteSucceeded_ = true;
};
