#pragma once

// One window of the simulated desktop, as a plain value.

#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SimulatedWindow {
    qint64 number = 0;
    qint32 pid = 0;
    /// Screen coordinates (origin bottom-left of the primary screen, y up).
    QRectF frame;
    QString title;
    qint64 layer = 0;
    /// The window this one belongs to (a dialog's parent), if any.
    std::optional<qint64> parentNumber = std::nullopt;
    /// Draws its own rounded frame (a client-side decorated window).
    bool roundedFrame = false;
    /// Nothing: the window list row carries no alpha.
    std::optional<double> alpha = 1.0;
    /// Shown by its application (an ordered-out overlay is not mapped).
    bool mapped = true;
    bool minimized = false;
    /// The window list row leaves the title out.
    bool titleHidden = false;
    /// Part of the desktop (background, icons): dropped by
    /// excludeDesktopElements.
    bool desktopElement = false;
    /// One of our own overlay windows.
    bool overlay = false;
    /// Shown but left out of the window list (a window manager that hides
    /// some windows from the list).
    bool unlisted = false;

    bool onScreen() const { return mapped && !minimized; }
};
