/*
 * Implements the typed readings of a settings store and holds the process-wide stores. The
 * readings go through object(), which the concrete store supplies, so they work for any backend.
 * The own domain's store and the predecessor's sit in one mutex-guarded structure and are opened
 * lazily from the paths SettingsLocation gives. The set and reset functions swap the pointers
 * under the same mutex, so they can be called before or after the first use.
 */
#include "platform/SettingsStore.h"

#include "OmbryBuildInfo.h"
#include "platform/JsonFileSettingsStore.h"
#include "platform/SettingsLocation.h"

#include <QJsonArray>

#include <cmath>
#include <mutex>

bool SettingsStore::boolForKey(const QString& key) const {
    const std::optional<QJsonValue> value = object(key);
    if (!value) {
        return false;
    }
    if (value->isBool()) {
        return value->toBool();
    }
    if (value->isDouble()) {
        const double number = value->toDouble();
        // NaN compares unequal to 0, so without the second test it would read as true.
        return number != 0 && !std::isnan(number);
    }
    if (value->isString()) {
        const QString text = value->toString().trimmed();
        if (text.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0 ||
            text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        // Text that does not parse, such as "no" or an empty string, leaves isNumber false and
        // reads as false; "0" parses but is zero.
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber && number != 0 && !std::isnan(number);
    }
    return false;
}

std::optional<bool> SettingsStore::storedBool(const QString& key) const {
    const std::optional<QJsonValue> value = object(key);
    // No conversion here, unlike boolForKey(): a stored 1 gives nothing, so callers can tell a
    // real Boolean from a missing or mistyped value.
    if (!value || !value->isBool()) {
        return std::nullopt;
    }
    return value->toBool();
}

std::optional<double> SettingsStore::storedNumber(const QString& key) const {
    const std::optional<QJsonValue> value = object(key);
    if (!value || !value->isDouble()) {
        return std::nullopt;
    }
    return value->toDouble();
}

std::optional<QString> SettingsStore::stringForKey(const QString& key) const {
    const std::optional<QJsonValue> value = object(key);
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return value->toString();
}

std::optional<QStringList> SettingsStore::stringArrayForKey(const QString& key) const {
    const std::optional<QJsonValue> value = object(key);
    if (!value || !value->isArray()) {
        return std::nullopt;
    }
    QStringList result;
    for (const QJsonValue& element : value->toArray()) {
        // One element of another type discards the whole array instead of shortening it. An empty
        // array still gives an empty list, not nothing.
        if (!element.isString()) {
            return std::nullopt;
        }
        result << element.toString();
    }
    return result;
}

void SettingsStore::setStringArray(const QString& key, const QStringList& value) {
    setObject(key, QJsonArray::fromStringList(value));
}

namespace {

struct SharedStores {
    std::mutex mutex;
    std::shared_ptr<SettingsStore> standard;
    std::shared_ptr<const SettingsStore> predecessor;
    bool predecessorOpened = false;
};

// The function-local static is built on first call, so the stores are usable even during another
// file's static initialisation.
SharedStores& sharedStores() {
    static SharedStores stores;
    return stores;
}

} // namespace

SettingsStore& SettingsStore::standard() {
    SharedStores& stores = sharedStores();
    const std::lock_guard lock(stores.mutex);
    if (!stores.standard) {
        stores.standard = std::make_shared<JsonFileSettingsStore>(
            SettingsLocation::fileForDomain(QString::fromLatin1(OmbryBuildInfo::bundleIdentifier)));
    }
    return *stores.standard;
}

void SettingsStore::setStandard(std::shared_ptr<SettingsStore> store) {
    SharedStores& stores = sharedStores();
    const std::lock_guard lock(stores.mutex);
    stores.standard = std::move(store);
}

std::shared_ptr<const SettingsStore> SettingsStore::predecessor() {
    SharedStores& stores = sharedStores();
    const std::lock_guard lock(stores.mutex);
    if (!stores.predecessorOpened) {
        // Set before the attempt, so a file that is missing or unreadable is remembered as a null
        // predecessor and not tried again on each call.
        stores.predecessorOpened = true;
        auto store = std::make_shared<JsonFileSettingsStore>(
            SettingsLocation::fileForDomain(
                QString::fromLatin1(OmbryBuildInfo::predecessorIdentifier)),
            JsonFileSettingsStore::Access::readOnly);
        // Only a file that was really read counts as the predecessor's domain.
        if (store->loadState() == JsonFileSettingsStore::LoadState::loaded) {
            stores.predecessor = std::move(store);
        }
    }
    return stores.predecessor;
}

void SettingsStore::setPredecessor(std::shared_ptr<const SettingsStore> store) {
    SharedStores& stores = sharedStores();
    const std::lock_guard lock(stores.mutex);
    stores.predecessor = std::move(store);
    // Marks the question as settled even for nullptr; otherwise predecessor() would take the null
    // pointer for "not opened yet" and read the user's file.
    stores.predecessorOpened = true;
}

void SettingsStore::resetShared() {
    SharedStores& stores = sharedStores();
    const std::lock_guard lock(stores.mutex);
    stores.standard.reset();
    stores.predecessor.reset();
    stores.predecessorOpened = false;
}
