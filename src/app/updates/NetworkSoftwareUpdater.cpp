/*
 * Decides when an update check runs and who hears of its end. Manual requests and the hourly timer
 * meet in one method that stores the time, creates the check and holds it in a guarded pointer;
 * the next check can begin only once that pointer is null. Nothing runs before the updater is
 * started, and the observer is told after each change of that state.
 */
#include "app/updates/NetworkSoftwareUpdater.h"

#include "platform/SettingsStore.h"

#include <QJsonValue>

NetworkSoftwareUpdater::NetworkSoftwareUpdater(OmbryUpdateSource source, SettingsStore& store,
                                               Presenter presenter, Clock clock, QObject* parent)
    : QObject(parent), source_(std::move(source)), store_(store), presenter_(std::move(presenter)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); }) {
    schedule_.setInterval(60 * 60 * 1000);
    connect(&schedule_, &QTimer::timeout, this, &NetworkSoftwareUpdater::checkIfDue);
}

NetworkSoftwareUpdater::~NetworkSoftwareUpdater() {
    // Deletes a running check while the members its signal handler uses still exist; as a child
    // object it would otherwise go only in the QObject destructor, after them.
    delete check_.data();
}

void NetworkSoftwareUpdater::start() {
    if (started_) {
        return;
    }
    started_ = true;
    schedule_.start();
    // The first automatic check waits for the application to settle.
    QTimer::singleShot(10 * 1000, this, &NetworkSoftwareUpdater::checkIfDue);
    notify();
}

void NetworkSoftwareUpdater::clearStoredFeedUrl() {
    // The feed address is fixed in the build; nothing else is ever stored.
}

bool NetworkSoftwareUpdater::canCheckForUpdates() const {
    return started_ && check_ == nullptr;
}

void NetworkSoftwareUpdater::checkForUpdates() {
    if (canCheckForUpdates()) {
        run(true);
    }
}

void NetworkSoftwareUpdater::setCanCheckObserver(std::function<void()> observer) {
    observer_ = std::move(observer);
}

bool NetworkSoftwareUpdater::automaticallyChecks() const {
    const std::optional<QJsonValue> value = store_.object(automaticChecksKey);
    return value && value->isBool() && value->toBool();
}

void NetworkSoftwareUpdater::setAutomaticallyChecks(bool enabled) {
    store_.setObject(automaticChecksKey, enabled);
    if (enabled) {
        checkIfDue();
    }
}

void NetworkSoftwareUpdater::checkIfDue() {
    if (!canCheckForUpdates() || !automaticallyChecks()) {
        return;
    }
    const std::optional<QJsonValue> last = store_.object(lastCheckKey);
    const qint64 now = clock_().toSecsSinceEpoch();
    if (last && last->isDouble()) {
        const qint64 then = static_cast<qint64>(last->toDouble());
        // A clock set back counts as due, so checks never stop for good.
        if (then <= now && now - then < automaticInterval) {
            // With a last check at 1000, a call at 87399 returns here and one at 87400 runs, the
            // interval being 86400 seconds.
            return;
        }
    }
    run(false);
}

void NetworkSoftwareUpdater::run(bool userInitiated) {
    // Stored before the outcome is known and for manual checks too, so either kind, even when it
    // fails, puts the next automatic one off by a day.
    store_.setObject(lastCheckKey, static_cast<double>(clock_().toSecsSinceEpoch()));
    auto* check = new OmbryUpdateCheck(source_, this);
    check_ = check;
    connect(check, &OmbryUpdateCheck::finished, this,
            [this, check, userInitiated](const OmbryUpdateResult& result) {
                // The check is still emitting, so it is deleted later; the pointer is cleared
                // before the observer runs, which then already reads that a check is possible.
                check->deleteLater();
                check_ = nullptr;
                notify();
                if (presenter_ &&
                    (userInitiated || result.kind == OmbryUpdateResult::Kind::available)) {
                    presenter_(result, userInitiated);
                }
            });
    notify();
    check->start();
}

void NetworkSoftwareUpdater::notify() {
    if (observer_) {
        observer_();
    }
}
