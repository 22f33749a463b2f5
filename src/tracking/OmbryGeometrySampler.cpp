#include "tracking/OmbryGeometrySampler.h"

#include "OmbryBuildInfo.h"
#include "platform/SchedulerPort.h"
#include "tracking/AccessibilityReader.h"

#include <utility>

QString OmbryGeometrySampler::queueLabel() {
    return QString::fromUtf8(OmbryBuildInfo::bundleIdentifier) + QStringLiteral(".window-geometry");
}

OmbryGeometrySampler::OmbryGeometrySampler(AccessibilityPort& accessibility,
                                           SchedulerPort& scheduler)
    : accessibility_(accessibility), scheduler_(scheduler), queue_(queueLabel()) {}

void OmbryGeometrySampler::read(qint32 pid, double primaryScreenTop, bool allAppWindows,
                                const QList<qint32>& companionPIDs,
                                std::function<void(const OmbryGeometrySample&)> completion) {
    queue_.async([this, pid, primaryScreenTop, allAppWindows, companionPIDs,
                  completion = std::move(completion)]() mutable {
        OmbryGeometrySample result = sample(pid, primaryScreenTop, allAppWindows, companionPIDs);
        scheduler_.post([completion = std::move(completion), result = std::move(result)] {
            if (completion) {
                completion(result);
            }
        });
    });
}

OmbryGeometrySample OmbryGeometrySampler::sample(qint32 pid, double primaryScreenTop,
                                                 bool allAppWindows,
                                                 const QList<qint32>& companionPIDs) const {
    const AccessibilityReader reader(accessibility_);
    OmbryGeometrySample result;
    result.focused = reader.focusedWindow(pid, primaryScreenTop);

    if (allAppWindows) {
        const QList<QRectF> appWindows = reader.windows(pid, primaryScreenTop);
        if (!result.focused) {
            result.clearRegions = appWindows;
            return result;
        }
        result.clearRegions = appWindows.isEmpty() ? QList<QRectF>{*result.focused} : appWindows;
    } else {
        if (!result.focused) {
            return result;
        }
        result.clearRegions = {*result.focused};
    }

    for (const qint32 companion : companionPIDs) {
        result.clearRegions.append(reader.windows(companion, primaryScreenTop));
    }
    return result;
}
