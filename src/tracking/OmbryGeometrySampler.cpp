/*
 * Collects the rectangles of an application's windows away from the caller's thread, since each
 * accessibility query may wait for its timeout. read() queues sample() and then posts the finished
 * value through the scheduler, so the completion never runs on the queue itself. sample() builds a
 * fresh reader and result on each call and touches no changing member.
 */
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
    // The arguments are copied because the caller's list may be gone when the work runs; this is
    // captured as a plain pointer, so the sampler must still exist then. The lambda is mutable so
    // that completion can be moved onwards.
    queue_.async([this, pid, primaryScreenTop, allAppWindows, companionPIDs,
                  completion = std::move(completion)]() mutable {
        OmbryGeometrySample result = sample(pid, primaryScreenTop, allAppWindows, companionPIDs);
        scheduler_.post([completion = std::move(completion), result = std::move(result)] {
            // Calling an empty std::function would throw.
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
    // Appends to both lists together, so the same index in clearRegions and roundedRegions
    // describes the same window.
    const auto add = [&result](const QList<AccessibilityReader::Area>& areas) {
        for (const AccessibilityReader::Area& area : areas) {
            result.clearRegions.append(area.rect);
            result.roundedRegions.append(area.rounded);
        }
    };
    const std::optional<AccessibilityReader::Area> focused =
        reader.focusedArea(pid, primaryScreenTop);
    if (focused) {
        result.focused = focused->rect;
    }

    if (allAppWindows) {
        const QList<AccessibilityReader::Area> appWindows =
            reader.windowAreas(pid, primaryScreenTop);
        // Without a readable focused window the result ends here, and the companions add nothing.
        if (!focused) {
            add(appWindows);
            return result;
        }
        // The list query can fail although the focused window was read; that window then stands in
        // alone. Otherwise it is not added separately, which would enter it twice when the list
        // holds it.
        add(appWindows.isEmpty() ? QList<AccessibilityReader::Area>{*focused} : appWindows);
    } else {
        if (!focused) {
            return result;
        }
        // Its dialogs stand with it, whole, and the window a focused
        // dialog belongs to stays clear with it.
        add({*focused});
        add(reader.windowsWithFocused(pid, primaryScreenTop));
    }

    // Companions contribute all their readable windows in either mode, after those of pid.
    for (const qint32 companion : companionPIDs) {
        add(reader.windowAreas(companion, primaryScreenTop));
    }
    return result;
}
