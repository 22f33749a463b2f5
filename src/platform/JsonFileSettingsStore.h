#pragma once

// A settings domain kept as one JSON object in one file. The file is read
// once, at construction; every change rewrites it atomically (a temporary
// file in the same folder, synced, then renamed over the old one), with mode
// 0600, creating missing folders with mode 0700. A symbolic link at the path
// is followed to its final target, which is replaced; the links are kept. A
// writable store removes, when it opens, the temporary files a write killed
// midway left behind (older than staleTemporaryAgeSeconds).
//
// A file that is larger than maxFileSize, is not valid JSON or does not hold
// an object loads as empty. It is never overwritten: just before the first
// write it is renamed to "<file>.corrupt-<UTC time>" and one "[OMBRY] " line
// on stderr says where it went. A file that is there but cannot be opened
// (its permissions, say) is not broken, only closed to us: it loads as empty,
// stays where it is and is never written over; changes stay in memory, and
// each change tries to read it again (once it can be read, its values are
// taken with this run's changes on top, and written). A read-only store never
// touches its file; changes made to it stay in memory. problem() tells what
// went wrong, for the user.
//
// Several processes may share the file (one instance per display). Before
// each write the file is read again; when its bytes differ from what this
// store last read or wrote, only the keys this store changed since then are
// applied over what is there: the others' settings are kept. (Inode, size and
// modification time do not tell reliably: a freed inode is reused at once and
// some file systems keep times in ticks of milliseconds.) Two writes in the
// same instant can still lose one of them.

#include "platform/SettingsStore.h"

#include <QJsonObject>
#include <QSet>

class JsonFileSettingsStore : public SettingsStore {
public:
    enum class Access { readWrite, readOnly };

    /// What construction found at the path.
    enum class LoadState {
        missing,   ///< no file: the store starts empty
        loaded,    ///< a JSON object was read
        malformed, ///< too large, not JSON, not an object, not a file
        unreadable ///< a file that cannot be opened: left alone, never written
    };

    static constexpr qint64 maxFileSize = 8 * 1024 * 1024;
    /// Temporary files of this age are no write's in progress.
    static constexpr qint64 staleTemporaryAgeSeconds = 60;

    explicit JsonFileSettingsStore(QString filePath, Access access = Access::readWrite);

    std::optional<QJsonValue> object(const QString& key) const override;
    void setObject(const QString& key, const QJsonValue& value) override;
    void removeObject(const QString& key) override;
    QStringList keys() const override;
    std::optional<OmbrySettingsProblem> problem() const override { return problem_; }
    void setProblemObserver(std::function<void()> observer) override {
        problemObserver_ = std::move(observer);
    }

    const QString& filePath() const { return filePath_; }
    LoadState loadState() const { return loadState_; }
    /// Why the file was found malformed or unreadable; empty otherwise.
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
    /// Reads the file again when it changed on disk (or could not be read
    /// before) and applies this store's changes over it. False when it is
    /// unreadable now: nothing may be written.
    bool takeInChangesOnDisk();
    bool moveMalformedFileAside(QString* problem);
    void setProblem(std::optional<OmbrySettingsProblem> problem);

    QString filePath_;
    Access access_;
    QJsonObject values_;
    LoadState loadState_ = LoadState::missing;
    QString loadProblem_;
    QString quarantinePath_;
    bool quarantinePending_ = false;
    bool lastWriteSucceeded_ = true;
    /// The file's bytes as this store last read or wrote them.
    QByteArray onDisk_;
    /// Keys set or removed since the file was last read or written.
    QSet<QString> changedKeys_;
    std::optional<OmbrySettingsProblem> problem_;
    std::function<void()> problemObserver_;
};
