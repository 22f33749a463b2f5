// The focus session: a countdown derived from its deadline, so a late or
// skipped tick never makes the session longer.
#include "engine/OmbryController.h"

#include "engine/OmbrySessionClock.h"

#include <QPointer>

#include <algorithm>

void OmbryController::startSession(std::optional<qint64> minutes) {
    if (minutes) {
        if (*minutes < 1 || *minutes > maxSessionMinutes) {
            return;
        }
        setSessionDuration(*minutes);
        setSessionRemaining(*minutes * 60);
    }
    if (sessionRemaining_ < 1) {
        return; // a finished countdown is not resumed
    }
    SchedulerPort* scheduler = &platform_.scheduler;
    scheduler->cancel(sessionTimer_);
    sessionTimer_ = 0;
    sessionDeadline_ = scheduler->now() + static_cast<double>(sessionRemaining_);
    setSessionIsRunning(true);
    setIsEnabled(true);

    QPointer<OmbryController> self(this);
    sessionTimer_ =
        scheduler->scheduleRepeating(sessionTickInterval, sessionTickTolerance, [self, scheduler] {
            scheduler->post([self] {
                if (self) {
                    self->sessionTick();
                }
            });
        });
}

qint64 OmbryController::remainingBeforeDeadline() const {
    const qint64 left =
        OmbrySessionClock::remainingSeconds(*sessionDeadline_, platform_.scheduler.now());
    // The clock only runs down: for very long sessions the deadline is not
    // exact in seconds, and rounding must not add time.
    return std::min(left, sessionRemaining_);
}

void OmbryController::sessionTick() {
    if (!sessionDeadline_ || !sessionIsRunning_) {
        return;
    }
    setSessionRemaining(remainingBeforeDeadline());
    if (sessionRemaining_ == 0) {
        pauseSession();
        platform_.bell.beep();
    }
}

void OmbryController::pauseSession() {
    if (sessionIsRunning_ && sessionDeadline_) {
        setSessionRemaining(remainingBeforeDeadline());
    }
    platform_.scheduler.cancel(sessionTimer_);
    sessionTimer_ = 0;
    sessionDeadline_.reset();
    setSessionIsRunning(false);
}

void OmbryController::resetSession() {
    pauseSession();
    setSessionRemaining(sessionDuration_ * 60);
}

QString OmbryController::sessionTimeLabel() const {
    return OmbrySessionClock::label(sessionRemaining_);
}
