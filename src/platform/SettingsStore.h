#pragma once

// The settings store port: one domain of key → value settings, the
// counterpart of a user-defaults domain. Values are native JSON values
// (Booleans, numbers, strings, arrays). Reads and writes happen on the main
// thread.

#include "values/OmbrySettingsProblem.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The value stored under key, or nothing when the key is absent.
    virtual std::optional<QJsonValue> object(const QString& key) const = 0;

    /// Stores value under key. Persistent stores write it through before
    /// returning; a failed write is reported on stderr and the value is kept
    /// in memory, never silently dropped.
    virtual void setObject(const QString& key, const QJsonValue& value) = 0;

    /// Removes key; absent keys are ignored.
    virtual void removeObject(const QString& key) = 0;

    /// Every key currently held, in no particular order.
    virtual QStringList keys() const = 0;

    /// What keeps the store's file from being read or saved, as last found
    /// (the latest problem of this run, until a save succeeds again; a file
    /// moved aside stays reported for the run). Nothing for stores without
    /// a file.
    virtual std::optional<OmbrySettingsProblem> problem() const { return std::nullopt; }

    /// Installs the function called, on the thread that changed the store,
    /// after problem() changed. An empty function removes it.
    virtual void setProblemObserver(std::function<void()> /*observer*/) {}

    // Typed readings, with the semantics callers rely on.

    /// Boolean reading: true/false as stored; numbers are true when non-zero;
    /// strings are true when, trimmed, they read "yes" or "true" in any case
    /// or a non-zero number ("YES", "True", "1", "0.5"); anything else or
    /// missing is false.
    bool boolForKey(const QString& key) const;

    /// The stored object only when it is a Boolean.
    std::optional<bool> storedBool(const QString& key) const;

    /// The stored object only when it is a number.
    std::optional<double> storedNumber(const QString& key) const;

    /// The stored object only when it is a string.
    std::optional<QString> stringForKey(const QString& key) const;

    /// The stored array when every element is a string; otherwise nothing.
    std::optional<QStringList> stringArrayForKey(const QString& key) const;

    void setBool(const QString& key, bool value) { setObject(key, QJsonValue(value)); }
    void setDouble(const QString& key, double value) { setObject(key, QJsonValue(value)); }
    void setString(const QString& key, const QString& value) { setObject(key, QJsonValue(value)); }
    void setStringArray(const QString& key, const QStringList& value);

    /// The process-wide store of the application's own domain
    /// ("com.ulvenor.ombry"), the file of SettingsLocation::fileForDomain.
    /// Created on first use from the user's config folder unless a test
    /// installed another one.
    static SettingsStore& standard();
    /// Replaces the process-wide store; nullptr makes the next standard()
    /// open the user's file again. References handed out before stay valid
    /// only as long as their owner keeps the old store alive.
    static void setStandard(std::shared_ptr<SettingsStore> store);

    /// The predecessor application's domain ("com.ulvenor.vorla", a file in
    /// the same folder), read only, or nullptr when it cannot be opened: no
    /// file, or a file that cannot be read as a JSON object. Opened once per
    /// process. Never written.
    static std::shared_ptr<const SettingsStore> predecessor();
    /// Installs the predecessor's store for this process; nullptr means there
    /// is none.
    static void setPredecessor(std::shared_ptr<const SettingsStore> store);

    /// Forgets both shared stores, so the next standard() and predecessor()
    /// open the user's files again (for tests that change the config folder).
    static void resetShared();
};
