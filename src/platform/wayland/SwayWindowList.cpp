/*
 * Lists the layout's windows as rows in the same front-to-back order, and passes layout changes on
 * to a handler through the scheduler, several at a time folded into one call.
 */
#include "platform/wayland/SwayWindowList.h"

#include "platform/SchedulerPort.h"
#include "platform/wayland/SwayLayoutCache.h"

std::optional<QList<OmbryWindowListRow>> SwayWindowList::copyWindowList(Options options) const {
    const std::optional<SwayLayout> layout = layout_.current();
    if (!layout) {
        return std::nullopt;
    }
    QList<OmbryWindowListRow> rows;
    rows.reserve(layout->windows.size());
    for (const SwayWindow& w : layout->windows) {
        // Windows without a usable process id are left out whatever the options.
        if (w.pid <= 0 || (options.testFlag(Option::onScreenOnly) && !w.visible)) {
            continue;
        }
        OmbryWindowListRow row;
        row.number = w.id;
        row.ownerPID = w.pid;
        row.layer = 0;
        row.bounds = SwayLayoutCache::toScreen(*layout, w.rect);
        row.alpha = 1.0;
        row.name = w.title;
        if (!w.appId.isEmpty()) {
            row.ownerName = w.appId;
        }
        row.onScreen = w.visible;
        rows.append(row);
    }
    return rows;
}

bool SwayWindowList::setChangeHandler(std::function<void()> handler) {
    // Without a scheduler no change can be delivered, so the handler is refused.
    if (scheduler_ == nullptr) {
        return false;
    }
    handler_ = std::move(handler);
    return true;
}

void SwayWindowList::layoutChanged() {
    if (scheduler_ == nullptr || !handler_ || posted_) {
        return;
    }
    posted_ = true;
    scheduler_->post([this]() {
        // Cleared before the handler runs, so a change during it posts another call. The handler
        // is tested again as it may have been emptied since posting.
        posted_ = false;
        if (handler_) {
            handler_();
        }
    });
}
