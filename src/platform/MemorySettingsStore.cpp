#include "platform/MemorySettingsStore.h"

MemorySettingsStore::MemorySettingsStore(const QJsonObject& values) : m_values(values) {}

std::optional<QJsonValue> MemorySettingsStore::object(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

void MemorySettingsStore::setObject(const QString& key, const QJsonValue& value) {
    if (value.isUndefined()) {
        removeObject(key);
        return;
    }
    m_values.insert(key, value);
    m_writes.append({key, value});
}

void MemorySettingsStore::removeObject(const QString& key) {
    m_values.remove(key);
    m_writes.append({key, std::nullopt});
}

QStringList MemorySettingsStore::keys() const {
    return m_values.keys();
}

QStringList MemorySettingsStore::writtenKeys() const {
    QStringList result;
    for (const Write& write : m_writes) {
        result << write.key;
    }
    return result;
}
