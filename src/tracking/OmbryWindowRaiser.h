#pragma once

// Raises a chosen window within its application — the window itself when its
// element carries the chosen window number, else by title or by the closest
// size — on its own serial queue. Reports nothing.

#include "platform/OmbryAXTypes.h"
#include "platform/OmbrySerialQueue.h"
#include "values/OmbryWindowChoice.h"

#include <optional>

class AccessibilityPort;

class OmbryWindowRaiser {
public:
    /// Messaging timeout of every query, in seconds.
    static constexpr double messagingTimeout = 0.2;
    /// A window raised by size must differ by less than this many points
    /// (|Δwidth| + |Δheight|).
    static constexpr double sizeScoreLimit = 55;

    /// The queue's label: the application identifier + ".window-raiser".
    static QString queueLabel();

    explicit OmbryWindowRaiser(AccessibilityPort& accessibility);

    /// Without the accessibility permission returns at once and does nothing;
    /// otherwise submits the search for choice to the queue and returns.
    void raise(const OmbryWindowChoice& choice);

    /// The search itself, on the calling thread (the body of the queued
    /// work). Returns the element it raised, or nothing.
    std::optional<OmbryAXElement> raiseNow(const OmbryWindowChoice& choice);

    OmbrySerialQueue& queue() { return queue_; }

private:
    AccessibilityPort& accessibility_;
    OmbrySerialQueue queue_;
};
