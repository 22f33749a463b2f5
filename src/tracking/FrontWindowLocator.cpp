/*
 * Turns raw window-list rows into answers about which windows are on screen, which may be picked
 * and which one stands for an application. Rows come from queryRows(), or from a caller who read
 * them once and passes them to several decisions so that these agree. Listing keeps incomplete
 * rows where it can, while picking filters strictly and asks the workspace about each owner that
 * gets that far. The anchor decision only converts rows and leaves the rule to OmbryWindowAnchor.
 * Row order is front to back and is preserved throughout, because the decisions about a front
 * window depend on it.
 */
#include "tracking/FrontWindowLocator.h"

#include "platform/OmbryPlatform.h"
#include "platform/WindowListPort.h"
#include "platform/WorkspacePort.h"
#include "tracking/OmbryWindowAnchor.h"

#include <algorithm>

FrontWindowLocator::FrontWindowLocator(const WindowListPort& windowList,
                                       const WorkspacePort& workspace)
    : windowList_(windowList), workspace_(workspace) {}

FrontWindowLocator::FrontWindowLocator(const OmbryPlatform& platform)
    : FrontWindowLocator(platform.windowList, platform.workspace) {}

QList<OmbryWindowListRow> FrontWindowLocator::queryRows(WindowListPort::Options extra) const {
    const auto rows =
        windowList_.copyWindowList(WindowListPort::Option::onScreenOnly |
                                   WindowListPort::Option::excludeDesktopElements | extra);
    // A failed query and an empty screen look the same from here on, which is why windowExists()
    // queries the port itself.
    return rows.value_or(QList<OmbryWindowListRow>{});
}

bool FrontWindowLocator::windowExists(qint64 windowNumber) const {
    // Queried without options, since the on-screen filter of queryRows() would make a minimised
    // window look closed.
    const auto rows = windowList_.copyWindowList({});
    if (!rows) {
        return true;
    }
    return std::any_of(rows->begin(), rows->end(), [windowNumber](const OmbryWindowListRow& row) {
        return row.number == windowNumber;
    });
}

QList<qint64> FrontWindowLocator::visibleWindowNumbers(const QList<OmbryWindowListRow>& rows) {
    QList<qint64> numbers;
    for (const OmbryWindowListRow& row : rows) {
        if (row.number) {
            numbers.append(*row.number);
        }
    }
    return numbers;
}

QList<OmbryWindowInfo> FrontWindowLocator::visibleWindowInfo(WindowListPort::Options extra) const {
    return windowInfo(queryRows(extra));
}

QList<OmbryWindowInfo> FrontWindowLocator::windowInfo(const QList<OmbryWindowListRow>& rows) {
    QList<OmbryWindowInfo> infos;
    for (const OmbryWindowListRow& row : rows) {
        // Both fields identify the window and have no sensible default; the remaining ones get one
        // below.
        if (!row.number || !row.ownerPID) {
            continue;
        }
        OmbryWindowInfo info;
        info.number = *row.number;
        info.ownerPID = *row.ownerPID;
        info.name = row.name.value_or(QString());
        // A missing layer becomes -1 rather than 0, because 0 is the layer of ordinary windows in
        // focusChoices().
        info.layer = row.layer.value_or(-1);
        info.width = row.bounds ? row.bounds->width() : 0;
        info.height = row.bounds ? row.bounds->height() : 0;
        infos.append(info);
    }
    return infos;
}

QList<OmbryWindowChoice> FrontWindowLocator::focusChoices() const {
    return focusChoices(queryRows());
}

QList<OmbryWindowChoice>
FrontWindowLocator::focusChoices(const QList<OmbryWindowListRow>& rows) const {
    const qint32 ownPID = workspace_.currentProcessIdentifier();
    QList<OmbryWindowChoice> choices;
    for (const OmbryWindowListRow& row : rows) {
        if (!row.number || *row.number <= 0) {
            continue;
        }
        if (!row.ownerPID || *row.ownerPID <= 0 || *row.ownerPID == ownPID) {
            continue;
        }
        if (!row.layer || *row.layer != 0) {
            continue;
        }
        // Written as a negated >= so that a NaN size is rejected too. A window of exactly 160 ×
        // 110 passes, one of 159.5 × 110 does not.
        if (!row.bounds || !(row.bounds->width() >= 160) || !(row.bounds->height() >= 110)) {
            continue;
        }
        // A row without alpha passes; one that carries it needs at least 0.05, and NaN fails.
        if (row.alpha && !(*row.alpha >= 0.05)) {
            continue;
        }
        // The application lookup comes last, so it runs only for rows that passed every test on
        // their own data.
        const auto app = workspace_.runningApplication(*row.ownerPID);
        if (!app || app->activationPolicy != OmbryActivationPolicy::regular || app->isTerminated) {
            continue;
        }
        OmbryWindowChoice choice;
        choice.id = *row.number;
        choice.pid = *row.ownerPID;
        choice.appName = app->localizedName.value_or(QStringLiteral("Application"));
        choice.windowTitle = row.name.value_or(QString()).trimmed();
        choice.width = row.bounds->width();
        choice.height = row.bounds->height();
        choices.append(choice);
    }
    return choices;
}

std::optional<OmbryWindowChoice> FrontWindowLocator::choice(const QList<OmbryWindowListRow>& rows,
                                                            qint32 pid, qint64 windowNumber) const {
    // Searches the filtered choices, not the rows, so a window that is still listed but no longer
    // selectable, for instance after shrinking below the minimum size, yields nothing.
    for (const OmbryWindowChoice& choice : focusChoices(rows)) {
        if (choice.pid == pid && choice.id == windowNumber) {
            return choice;
        }
    }
    return std::nullopt;
}

bool FrontWindowLocator::frontWindowServes(const QList<OmbryWindowListRow>& rows, qint32 pid,
                                           qint32 ownerPID) {
    // The first numbered row of pid is its foremost window. Layer and size are not checked, so a
    // small panel counts as well.
    const auto front = std::find_if(rows.begin(), rows.end(), [pid](const OmbryWindowListRow& row) {
        return row.ownerPID == pid && row.number;
    });
    if (front == rows.end() || !front->parentNumber || pid == ownerPID) {
        return false;
    }
    const qint64 parent = *front->parentNumber;
    // The parent must itself be listed and belong to ownerPID. If the front row of pid 70 has
    // parent 9, the answer for owner 50 is true only when some row has number 9 and owner 50. Only
    // the direct parent is checked, not a chain.
    return std::any_of(rows.begin(), rows.end(), [parent, ownerPID](const OmbryWindowListRow& row) {
        return row.number == parent && row.ownerPID == ownerPID;
    });
}

std::optional<qint64>
FrontWindowLocator::foremostNormalWindow(const QList<OmbryWindowListRow>& rows, qint32 pid,
                                         std::optional<qint64> previousID, bool isSafari) {
    QList<OmbryWindowCandidate> candidates;
    for (const OmbryWindowListRow& row : rows) {
        if (!row.number || !row.ownerPID || !row.layer || !row.bounds) {
            continue;
        }
        OmbryWindowCandidate candidate;
        candidate.id = *row.number;
        candidate.ownerPID = *row.ownerPID;
        candidate.layer = *row.layer;
        candidate.width = row.bounds->width();
        candidate.height = row.bounds->height();
        candidate.alpha = row.alpha.value_or(1.0);
        candidates.append(candidate);
    }
    // The candidates are still front to back, as choose() expects; size, layer and alpha limits
    // are applied there, not here.
    return OmbryWindowAnchor::choose(candidates, pid, previousID, isSafari);
}
