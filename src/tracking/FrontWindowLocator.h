#pragma once

// Reads the window server's list and decides which windows are on screen,
// which may be picked, and which stands for an application's front window.
// Holds no state besides its ports. Every decision comes in two forms: one
// over rows the caller read once with queryRows() (so that all decisions of
// one refresh see the same list and the list is read once), and one that
// makes a fresh query itself. Callable from any thread (in this system: the
// main thread).

#include "platform/OmbryWindowListRow.h"
#include "platform/WindowListPort.h"
#include "tracking/OmbryWindowCandidate.h"
#include "values/OmbryWindowChoice.h"
#include "values/OmbryWindowInfo.h"

#include <QList>

#include <optional>

class WorkspacePort;
struct OmbryPlatform;

class FrontWindowLocator {
public:
    FrontWindowLocator(const WindowListPort& windowList, const WorkspacePort& workspace);
    explicit FrontWindowLocator(const OmbryPlatform& platform);

    /// The number of every on-screen window, in list order.
    static QList<qint64> visibleWindowNumbers(const QList<OmbryWindowListRow>& rows);

    /// Every row with a number and an owner, unfiltered, front to back.
    QList<OmbryWindowInfo> visibleWindowInfo(WindowListPort::Options extra = {}) const;
    static QList<OmbryWindowInfo> windowInfo(const QList<OmbryWindowListRow>& rows);

    /// The windows the user may pick, front to back: ordinary windows of at
    /// least 160 × 110 of regular applications other than this one.
    QList<OmbryWindowChoice> focusChoices() const;
    QList<OmbryWindowChoice> focusChoices(const QList<OmbryWindowListRow>& rows) const;

    /// The choice for that window of that process, or nothing when it is not
    /// a selectable window.
    std::optional<OmbryWindowChoice> choice(const QList<OmbryWindowListRow>& rows, qint32 pid,
                                            qint64 windowNumber) const;

    /// The window number that stands for the front window of pid (see
    /// OmbryWindowAnchor::choose), or nothing.
    static std::optional<qint64> foremostNormalWindow(const QList<OmbryWindowListRow>& rows,
                                                      qint32 pid, std::optional<qint64> previousID,
                                                      bool isSafari);

    /// Whether pid's foremost window in rows belongs to a window of
    /// ownerPID (a dialog another process attached to it): then pid stands
    /// in front for ownerPID, not instead of it.
    static bool frontWindowServes(const QList<OmbryWindowListRow>& rows, qint32 pid,
                                  qint32 ownerPID);

    /// Whether the window is still listed at all (on screen, minimised or on
    /// another desktop). True when the list cannot be read, so that a failed
    /// query never counts as a closed window.
    bool windowExists(qint64 windowNumber) const;

    /// The window list query used by every operation: on-screen windows
    /// without desktop elements, with the extra options given; empty when
    /// the query fails.
    QList<OmbryWindowListRow> queryRows(WindowListPort::Options extra = {}) const;

private:
    const WindowListPort& windowList_;
    const WorkspacePort& workspace_;
};
