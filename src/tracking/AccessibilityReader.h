#pragma once

// Checks and requests the accessibility permission and turns an
// application's windows into validated rectangles in screen coordinates
// (origin bottom-left of the primary screen, y up). Holds no state besides
// its port; safe on any thread.

#include "platform/OmbryAXTypes.h"

#include <QList>
#include <QRectF>

#include <optional>

class AccessibilityPort;

class AccessibilityReader {
public:
    /// Messaging timeout of every query, in seconds.
    static constexpr double messagingTimeout = 0.25;

    explicit AccessibilityReader(AccessibilityPort& accessibility);

    /// Whether the process is trusted, without prompting.
    bool hasPermission() const;

    /// The same, after asking the system to prompt when not trusted.
    bool requestPermission();

    /// The focused window of pid, or nothing (no permission, pid ≤ 0,
    /// unreadable, minimised or implausible geometry).
    std::optional<QRectF> focusedWindow(qint32 pid, double primaryScreenTop) const;

    /// Every readable, non-minimised window of pid in the application's
    /// order; empty on any failure.
    QList<QRectF> windows(qint32 pid, double primaryScreenTop) const;

    /// A window's rectangle and whether it draws its own rounded frame.
    struct Area {
        QRectF rect;
        bool rounded = false;
        bool operator==(const Area&) const = default;
    };
    /// focusedWindow and windows with each window's roundness (one read of
    /// each window, as for the rectangle alone).
    std::optional<Area> focusedArea(qint32 pid, double primaryScreenTop) const;
    QList<Area> windowAreas(qint32 pid, double primaryScreenTop) const;
    /// rect with the roundness.
    std::optional<Area> area(const OmbryAXElement& window, double primaryScreenTop) const;

    /// The windows that stand with pid's focused window: its dialogs and
    /// panels (subrole dialog) and, when the focused window is itself one,
    /// the application's foremost standard window, which it belongs to. In
    /// the application's order; empty when pid shows one window or nothing
    /// can be read.
    QList<Area> windowsWithFocused(qint32 pid, double primaryScreenTop) const;

    /// The window's rectangle in screen coordinates, or nothing.
    std::optional<QRectF> rect(const OmbryAXElement& window, double primaryScreenTop) const;

    /// The conversion and plausibility rules of rect() on raw values:
    /// position (x, y) with top-left origin and y down, size (w, h).
    static std::optional<QRectF> convertedRect(double x, double y, double w, double h,
                                               double primaryScreenTop);

private:
    AccessibilityPort& accessibility_;
};
