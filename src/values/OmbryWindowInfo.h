#pragma once

// One row of the window list, unfiltered, as the stationary overlay's order
// check reads it.

#include <QString>
#include <QtGlobal>

struct OmbryWindowInfo {
    qint64 number = 0;
    qint32 ownerPID = 0;
    /// The window's title; "" when the row has none.
    QString name;
    /// The window's layer; -1 when the row has none.
    qint64 layer = -1;
    /// Bounds size; 0 when the row has none.
    double width = 0;
    double height = 0;

    bool operator==(const OmbryWindowInfo&) const = default;
};
