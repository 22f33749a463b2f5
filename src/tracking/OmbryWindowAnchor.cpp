/*
 * Picks one window id from a process's usable windows, the first in the list by default. For the
 * browser, a held window that is still usable is judged against the front one; only without such a
 * window is the largest one considered. Keeping needs a smaller size difference than switching
 * does, which steadies the choice.
 */
#include "tracking/OmbryWindowAnchor.h"

namespace OmbryWindowAnchor {

std::optional<qint64> choose(const QList<OmbryWindowCandidate>& candidates, qint32 processID,
                             std::optional<qint64> previousID, bool isSafari) {
    QList<OmbryWindowCandidate> usable;
    for (const OmbryWindowCandidate& candidate : candidates) {
        if (candidate.ownerPID == processID && candidate.isUsableWindow()) {
            usable.append(candidate);
        }
    }
    if (usable.isEmpty()) {
        return std::nullopt;
    }
    const OmbryWindowCandidate& front = usable.first();

    if (previousID) {
        for (const OmbryWindowCandidate& held : usable) {
            if (held.id != *previousID) {
                continue;
            }
            // The browser keeps the held window while only a much smaller
            // window (a tab strip, a panel) lies in front of it.
            if (held.id != front.id && isSafari && held.area() * 0.64 > front.area() &&
                front.height < held.height * 0.68) {
                // Held 1000 × 800 and front 1000 × 500 give 512,000 > 500,000 and 500 < 544, so
                // the held window stays.
                return held.id;
            }
            // Ends the search, so a held window that loses here never leads to the largest-window
            // rule below.
            return front.id;
        }
    }

    if (isSafari) {
        const OmbryWindowCandidate* largest = &usable.first();
        for (const OmbryWindowCandidate& candidate : usable) {
            // On equal areas the window further in front stays.
            if (candidate.area() > largest->area()) {
                largest = &candidate;
            }
        }
        if (largest->area() > front.area() * 2.2 && front.height < largest->height * 0.68) {
            return largest->id;
        }
    }
    return front.id;
}

} // namespace OmbryWindowAnchor
