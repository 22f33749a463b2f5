/*
 * Sets up the shortcut in two steps, the grab and then the press handler, and undoes the grab when
 * the handler is refused. One flag per completed step tells the destructor what to release.
 * Presses and late results both reach their callbacks as tasks posted to the scheduler.
 */
#include "engine/GlobalHotkey.h"

#include "platform/HotKeyPort.h"
#include "platform/SchedulerPort.h"
#include "platform/SystemLogPort.h"

#include <QString>

GlobalHotkey::GlobalHotkey(HotKeyPort& hotKey, SchedulerPort& scheduler, SystemLogPort& log,
                           std::function<void()> onPress)
    : hotKey_(hotKey), scheduler_(scheduler), log_(log), onPress_(std::move(onPress)) {}

GlobalHotkey::~GlobalHotkey() {
    // Cleared unconditionally and first, because that handler captures this object.
    hotKey_.setLateResultHandler(nullptr);
    if (registered_) {
        hotKey_.unregisterHotKey();
    }
    if (handlerInstalled_) {
        hotKey_.removePressHandler();
    }
}

bool GlobalHotkey::registerHotKey() {
    if (registered_) {
        return true;
    }
    const int status = hotKey_.registerHotKey();
    if (status != 0) {
        log_.log(QStringLiteral("[OMBRY] Shortcut could not be registered: %1").arg(status));
        return false;
    }
    registered_ = true;

    // The handler only queues the action and returns: the press is
    // acknowledged before the action runs.
    SchedulerPort* scheduler = &scheduler_;
    // The press handler captures this copy and the scheduler's address rather than this object, so
    // a task still queued after destruction touches no member.
    std::function<void()> action = onPress_;
    const int handlerStatus = hotKey_.installPressHandler([scheduler, action] {
        if (action) {
            scheduler->post(action);
        }
    });
    if (handlerStatus != 0) {
        hotKey_.unregisterHotKey();
        registered_ = false;
        return false;
    }
    handlerInstalled_ = true;
    SystemLogPort* log = &log_;
    // Reads the callback when a result arrives, so one set after registration still counts; status
    // 0 reports true, any other is logged and reports false.
    hotKey_.setLateResultHandler([this, scheduler, log](int lateStatus) {
        if (lateStatus != 0) {
            log->log(
                QStringLiteral("[OMBRY] Shortcut could not be registered: %1").arg(lateStatus));
        }
        if (onAvailabilityChanged_) {
            scheduler->post(
                [change = onAvailabilityChanged_, lateStatus] { change(lateStatus == 0); });
        }
    });
    return true;
}
