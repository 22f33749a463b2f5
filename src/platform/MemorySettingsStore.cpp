/*
 * Keeps settings in one JSON object and logs changes in call order, so final values and the writes
 * behind them can both be checked.
 */
#include "platform/MemorySettingsStore.h"

MemorySettingsStore::MemorySettingsStore(const QJsonObject& values) : values_(values) {}

std::optional<QJsonValue> MemorySettingsStore::object(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

void MemorySettingsStore::setObject(const QString& key, const QJsonValue& value) {
    // Inserting an undefined value would drop the key anyway, so this is logged as the removal it
    // amounts to.
    if (value.isUndefined()) {
        removeObject(key);
        return;
    }
    values_.insert(key, value);
    writes_.append({key, value});
}

void MemorySettingsStore::removeObject(const QString& key) {
    // The removal is logged even when the key was absent.
    values_.remove(key);
    writes_.append({key, std::nullopt});
}

QStringList MemorySettingsStore::keys() const {
    return values_.keys();
}

QStringList MemorySettingsStore::writtenKeys() const {
    QStringList result;
    for (const Write& write : writes_) {
        result << write.key;
    }
    return result;
}

void MemorySettingsStore::setProblem(std::optional<OmbrySettingsProblem> problem) {
    if (problem_ == problem) {
        return;
    }
    // Stored before the observer runs, so an observer calling problem() reads the new state.
    problem_ = std::move(problem);
    if (problemObserver_) {
        problemObserver_();
    }
}
