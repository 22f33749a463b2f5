#pragma once

// A settings store held in memory, for tests and the simulated desktop. It
// records every write (setObject and removeObject) so tests can check what a
// piece of code saved, or that it saved nothing.

#include "platform/SettingsStore.h"

#include <QJsonObject>
#include <QList>

class MemorySettingsStore : public SettingsStore {
public:
    struct Write {
        QString key;
        /// The value written, or nothing for a removal.
        std::optional<QJsonValue> value;
    };

    MemorySettingsStore() = default;
    /// Starts with values; filling the store this way is not recorded.
    explicit MemorySettingsStore(const QJsonObject& values);

    std::optional<QJsonValue> object(const QString& key) const override;
    void setObject(const QString& key, const QJsonValue& value) override;
    void removeObject(const QString& key) override;
    QStringList keys() const override;
    std::optional<OmbrySettingsProblem> problem() const override { return problem_; }
    void setProblemObserver(std::function<void()> observer) override {
        problemObserver_ = std::move(observer);
    }

    /// Makes the store report problem (as a file store does when its file
    /// cannot be read or saved) and tells the observer when it changed.
    void setProblem(std::optional<OmbrySettingsProblem> problem);

    /// Every value held.
    const QJsonObject& values() const { return values_; }

    /// The writes since construction or the last clearWrites(), in order.
    const QList<Write>& writes() const { return writes_; }
    /// The keys of writes(), in order (repeats included).
    QStringList writtenKeys() const;
    void clearWrites() { writes_.clear(); }

private:
    QJsonObject values_;
    QList<Write> writes_;
    std::optional<OmbrySettingsProblem> problem_;
    std::function<void()> problemObserver_;
};
