/*
 * Finds the accessibility element that corresponds to a chosen window and asks it to come forward.
 * raise() checks the permission on the caller's thread and queues raiseNow(), which tries the
 * window number, then the title, then the nearest size. The result of the raise action is not
 * looked at, so a returned element means that raising was attempted.
 */
#include "tracking/OmbryWindowRaiser.h"

#include "OmbryBuildInfo.h"
#include "platform/AccessibilityPort.h"

#include <cmath>
#include <limits>

QString OmbryWindowRaiser::queueLabel() {
    return QString::fromUtf8(OmbryBuildInfo::bundleIdentifier) + QStringLiteral(".window-raiser");
}

OmbryWindowRaiser::OmbryWindowRaiser(AccessibilityPort& accessibility)
    : accessibility_(accessibility), queue_(queueLabel()) {}

void OmbryWindowRaiser::raise(const OmbryWindowChoice& choice) {
    if (!accessibility_.isProcessTrusted()) {
        return;
    }
    // The choice is copied, since the caller's object may be gone when the queue gets to it.
    queue_.async([this, choice] { raiseNow(choice); });
}

std::optional<OmbryAXElement> OmbryWindowRaiser::raiseNow(const OmbryWindowChoice& choice) {
    const OmbryAXResult list = accessibility_.copyAttribute(OmbryAXElement::application(choice.pid),
                                                            OmbryAX::windows, messagingTimeout);
    if (!list.succeeded()) {
        return std::nullopt;
    }
    const auto* windows = std::get_if<QList<OmbryAXElement>>(&list.value);
    if (!windows || windows->isEmpty()) {
        return std::nullopt;
    }

    // The window's own element, when the backend names windows by the same
    // number as the window list: nothing else can be confused with it (two
    // windows may share a title and a size).
    if (choice.id > 0) {
        for (const OmbryAXElement& window : *windows) {
            if (window.window == static_cast<quint64>(choice.id)) {
                accessibility_.performAction(window, OmbryAX::raise, messagingTimeout);
                return window;
            }
        }
    }

    std::optional<OmbryAXElement> best;
    double bestScore = std::numeric_limits<double>::max();
    for (const OmbryAXElement& window : *windows) {
        // An empty title would match any untitled window, so only the size is compared then. A
        // title match returns at once and so beats a close size seen earlier in the loop.
        if (!choice.windowTitle.isEmpty()) {
            const OmbryAXResult title =
                accessibility_.copyAttribute(window, OmbryAX::title, messagingTimeout);
            const auto* text = std::get_if<QString>(&title.value);
            if (title.succeeded() && text && *text == choice.windowTitle) {
                accessibility_.performAction(window, OmbryAX::raise, messagingTimeout);
                return window;
            }
        }
        const OmbryAXResult size =
            accessibility_.copyAttribute(window, OmbryAX::size, messagingTimeout);
        const auto* extent = std::get_if<QSizeF>(&size.value);
        if (!size.succeeded() || !extent) {
            continue;
        }
        // For a choice of 800 × 600, a window of 820 × 630 scores 20 + 30 = 50 and can be raised;
        // one of 830 × 630 scores 60 and cannot.
        const double score =
            std::abs(extent->width() - choice.width) + std::abs(extent->height() - choice.height);
        // On a tie the earlier window in the application's list is kept.
        if (score < bestScore) {
            bestScore = score;
            best = window;
        }
    }
    if (best && bestScore < sizeScoreLimit) {
        accessibility_.performAction(*best, OmbryAX::raise, messagingTimeout);
        return best;
    }
    return std::nullopt;
}
