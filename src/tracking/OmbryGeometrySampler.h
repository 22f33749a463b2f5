#pragma once

// Runs accessibility geometry reads on its own serial queue and delivers each
// result on the main thread.

#include "platform/OmbrySerialQueue.h"
#include "values/OmbryGeometrySample.h"

#include <QList>

#include <functional>

class AccessibilityPort;
class SchedulerPort;

class OmbryGeometrySampler {
public:
    /// The queue's label: the application identifier + ".window-geometry".
    static QString queueLabel();

    OmbryGeometrySampler(AccessibilityPort& accessibility, SchedulerPort& scheduler);

    /// Submits one read and returns at once. completion is called exactly
    /// once, later, on the main thread (through the scheduler), also when
    /// every accessibility call fails. Reads run one after another in
    /// submission order; nothing is cancelled or deduplicated.
    void read(qint32 pid, double primaryScreenTop, bool allAppWindows,
              const QList<qint32>& companionPIDs,
              std::function<void(const OmbryGeometrySample&)> completion);

    /// The sample a read produces, computed on the calling thread (the body
    /// of the queued work).
    OmbryGeometrySample sample(qint32 pid, double primaryScreenTop, bool allAppWindows,
                               const QList<qint32>& companionPIDs) const;

    OmbrySerialQueue& queue() { return queue_; }

private:
    AccessibilityPort& accessibility_;
    SchedulerPort& scheduler_;
    OmbrySerialQueue queue_;
};
