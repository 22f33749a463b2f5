#pragma once

// The system log of the simulated desktop: records every line.

#include "platform/SystemLogPort.h"

#include <QStringList>

#include <mutex>

class SimulatedLog final : public SystemLogPort {
public:
    void log(const QString& line) override {
        std::lock_guard lock(mutex_);
        lines_.append(line);
    }
    QStringList lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};
