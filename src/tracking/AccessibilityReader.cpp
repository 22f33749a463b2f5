/*
 * Asks the accessibility port for an application's window elements and reduces each to a rectangle
 * plus a rounded flag. The queries that take a pid check it and the permission first, fetch the
 * focused window or the window list, and hand elements to area(), which reads the attributes and
 * passes the raw numbers to convertedRect(). A refused permission, a failed query and a value of
 * the wrong type all end as an empty optional or list, so a caller cannot tell them apart. Nothing
 * is kept between calls, so two queries in a row may see different windows.
 */
#include "tracking/AccessibilityReader.h"

#include "platform/AccessibilityPort.h"

#include <cmath>

namespace {

constexpr double coordinateLimit = 1'000'000;
constexpr double minimumSide = 24;

// NaN, the infinities and a magnitude of exactly 1,000,000 fail. Negative values pass, because a
// window on a screen beside or below the primary one can have negative coordinates.
bool plausible(double value) {
    return std::isfinite(value) && std::abs(value) < coordinateLimit;
}

} // namespace

AccessibilityReader::AccessibilityReader(AccessibilityPort& accessibility)
    : accessibility_(accessibility) {}

bool AccessibilityReader::hasPermission() const {
    return accessibility_.isProcessTrusted();
}

bool AccessibilityReader::requestPermission() {
    return accessibility_.isProcessTrustedWithPrompt();
}

std::optional<QRectF> AccessibilityReader::focusedWindow(qint32 pid,
                                                         double primaryScreenTop) const {
    const std::optional<Area> found = focusedArea(pid, primaryScreenTop);
    return found ? std::optional<QRectF>(found->rect) : std::nullopt;
}

std::optional<AccessibilityReader::Area>
AccessibilityReader::focusedArea(qint32 pid, double primaryScreenTop) const {
    // The pid is tested first, so a zero or negative one costs no permission query.
    if (pid <= 0 || !hasPermission()) {
        return std::nullopt;
    }
    const OmbryAXResult result = accessibility_.copyAttribute(
        OmbryAXElement::application(pid), OmbryAX::focusedWindow, messagingTimeout);
    if (!result.succeeded()) {
        return std::nullopt;
    }
    // A successful answer can still hold another type; get_if then gives null instead of throwing.
    const auto* window = std::get_if<OmbryAXElement>(&result.value);
    if (!window) {
        return std::nullopt;
    }
    return area(*window, primaryScreenTop);
}

QList<QRectF> AccessibilityReader::windows(qint32 pid, double primaryScreenTop) const {
    QList<QRectF> rects;
    for (const Area& found : windowAreas(pid, primaryScreenTop)) {
        rects.append(found.rect);
    }
    return rects;
}

QList<AccessibilityReader::Area> AccessibilityReader::windowAreas(qint32 pid,
                                                                  double primaryScreenTop) const {
    if (pid <= 0 || !hasPermission()) {
        return {};
    }
    const OmbryAXResult result = accessibility_.copyAttribute(OmbryAXElement::application(pid),
                                                              OmbryAX::windows, messagingTimeout);
    if (!result.succeeded()) {
        return {};
    }
    const auto* elements = std::get_if<QList<OmbryAXElement>>(&result.value);
    if (!elements) {
        return {};
    }
    QList<Area> areas;
    for (const OmbryAXElement& element : *elements) {
        // Windows that area() rejects are dropped, so positions in the result need not match
        // positions in the application's own list.
        if (const auto found = area(element, primaryScreenTop)) {
            areas.append(*found);
        }
    }
    return areas;
}

QList<AccessibilityReader::Area>
AccessibilityReader::windowsWithFocused(qint32 pid, double primaryScreenTop) const {
    if (pid <= 0 || !hasPermission()) {
        return {};
    }
    const OmbryAXResult all = accessibility_.copyAttribute(OmbryAXElement::application(pid),
                                                           OmbryAX::windows, messagingTimeout);
    const auto* elements = std::get_if<QList<OmbryAXElement>>(&all.value);
    // With fewer than two windows nothing can stand beside the focused one, so the remaining
    // queries are spared.
    if (!all.succeeded() || !elements || elements->size() < 2) {
        return {};
    }
    const OmbryAXResult focusedResult = accessibility_.copyAttribute(
        OmbryAXElement::application(pid), OmbryAX::focusedWindow, messagingTimeout);
    const auto* focused = std::get_if<OmbryAXElement>(&focusedResult.value);
    if (!focusedResult.succeeded() || !focused) {
        return {};
    }
    // Costs one query per window. A failed or non-text answer counts as a standard window, not as
    // a dialog.
    const auto isDialog = [this](const OmbryAXElement& window) {
        const OmbryAXResult kind =
            accessibility_.copyAttribute(window, OmbryAX::subrole, messagingTimeout);
        const auto* value = std::get_if<QString>(&kind.value);
        return kind.succeeded() && value && *value == OmbryAX::dialog;
    };
    // True while a focused dialog still lacks its standard window. With dialog D1 focused and the
    // list D1, W1, D2, W2, the loop takes W1, clears the flag, takes D2 and skips W2. With W1
    // focused it starts false, and only D1 and D2 are taken.
    bool standardWanted = isDialog(*focused);
    QList<Area> areas;
    for (const OmbryAXElement& window : *elements) {
        // The focused window itself is left out; OmbryGeometrySampler::sample() adds it separately
        // before this list.
        if (window == *focused) {
            continue;
        }
        const bool dialog = isDialog(window);
        if (!dialog && !standardWanted) {
            continue;
        }
        // Changes before the geometry is read, so a standard window that area() rejects is not
        // replaced by the next one.
        standardWanted = standardWanted && dialog;
        if (const auto found = area(window, primaryScreenTop)) {
            areas.append(*found);
        }
    }
    return areas;
}

std::optional<QRectF> AccessibilityReader::rect(const OmbryAXElement& window,
                                                double primaryScreenTop) const {
    const std::optional<Area> found = area(window, primaryScreenTop);
    return found ? std::optional<QRectF>(found->rect) : std::nullopt;
}

std::optional<AccessibilityReader::Area> AccessibilityReader::area(const OmbryAXElement& window,
                                                                   double primaryScreenTop) const {
    // One read of the window for all four, where the backend can.
    const QList<OmbryAXResult> answers = accessibility_.copyAttributes(
        window, {OmbryAX::minimized, OmbryAX::position, OmbryAX::size, OmbryAX::roundedFrame},
        messagingTimeout);
    // The answers are told apart only by their position in the request above, so the indexes below
    // must change together with that list.
    if (answers.size() != 4) {
        return std::nullopt;
    }
    const OmbryAXResult& minimized = answers[0];
    // Only a readable true drops the window. A failed or non-boolean answer counts as not
    // minimised, whereas position and size below are mandatory.
    if (minimized.succeeded()) {
        const bool* value = std::get_if<bool>(&minimized.value);
        if (value && *value) {
            return std::nullopt;
        }
    }
    const OmbryAXResult& position = answers[1];
    const OmbryAXResult& size = answers[2];
    if (!position.succeeded() || !size.succeeded()) {
        return std::nullopt;
    }
    const auto* point = std::get_if<QPointF>(&position.value);
    const auto* extent = std::get_if<QSizeF>(&size.value);
    if (!point || !extent) {
        return std::nullopt;
    }
    const std::optional<QRectF> converted =
        convertedRect(point->x(), point->y(), extent->width(), extent->height(), primaryScreenTop);
    if (!converted) {
        return std::nullopt;
    }
    // An unreadable rounded attribute means false and does not cost the window its rectangle.
    const auto* rounded = std::get_if<bool>(&answers[3].value);
    return Area{*converted, answers[3].succeeded() && rounded && *rounded};
}

std::optional<QRectF> AccessibilityReader::convertedRect(double x, double y, double w, double h,
                                                         double primaryScreenTop) {
    if (!plausible(x) || !plausible(y) || !plausible(w) || !plausible(h)) {
        return std::nullopt;
    }
    // A side of exactly 24 is still too small. The screen top is caller input and has to be
    // checked here, before it enters the subtraction.
    if (!(w > minimumSide) || !(h > minimumSide) || !std::isfinite(primaryScreenTop)) {
        return std::nullopt;
    }
    // Flips the y axis. With a screen top of 900, a window at y 100 and 300 high gets 900 - 100 -
    // 300 = 500, its lower edge measured upwards.
    const QRectF converted(x, primaryScreenTop - y - h, w, h);
    // Plausible inputs can still leave the range once combined: y -999,000, height 100 and a
    // screen top of 5,000 give 1,003,900, which is rejected.
    if (!plausible(converted.x()) || !plausible(converted.y()) || !plausible(converted.width()) ||
        !plausible(converted.height())) {
        return std::nullopt;
    }
    return converted;
}
