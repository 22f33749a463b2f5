#include "app/updates/NetworkSoftwareUpdater.h"

#include "platform/SettingsStore.h"

#include <QJsonValue>

NetworkSoftwareUpdater::NetworkSoftwareUpdater(OmbryUpdateSource source, SettingsStore& store,
                                               Presenter presenter, Clock clock, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_store(store),
      m_presenter(std::move(presenter)),
      m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); }) {
    m_schedule.setInterval(60 * 60 * 1000);
    connect(&m_schedule, &QTimer::timeout, this, &NetworkSoftwareUpdater::checkIfDue);
}

NetworkSoftwareUpdater::~NetworkSoftwareUpdater() {
    delete m_check.data();
}

void NetworkSoftwareUpdater::start() {
    if (m_started) {
        return;
    }
    m_started = true;
    m_schedule.start();
    // The first automatic check waits for the application to settle.
    QTimer::singleShot(10 * 1000, this, &NetworkSoftwareUpdater::checkIfDue);
    notify();
}

void NetworkSoftwareUpdater::clearStoredFeedUrl() {
    // The feed address is fixed in the build; nothing else is ever stored.
}

bool NetworkSoftwareUpdater::canCheckForUpdates() const {
    return m_started && m_check == nullptr;
}

void NetworkSoftwareUpdater::checkForUpdates() {
    if (canCheckForUpdates()) {
        run(true);
    }
}

void NetworkSoftwareUpdater::setCanCheckObserver(std::function<void()> observer) {
    m_observer = std::move(observer);
}

bool NetworkSoftwareUpdater::automaticallyChecks() const {
    const std::optional<QJsonValue> value = m_store.object(automaticChecksKey);
    return value && value->isBool() && value->toBool();
}

void NetworkSoftwareUpdater::setAutomaticallyChecks(bool enabled) {
    m_store.setObject(automaticChecksKey, enabled);
    if (enabled) {
        checkIfDue();
    }
}

void NetworkSoftwareUpdater::checkIfDue() {
    if (!canCheckForUpdates() || !automaticallyChecks()) {
        return;
    }
    const std::optional<QJsonValue> last = m_store.object(lastCheckKey);
    const qint64 now = m_clock().toSecsSinceEpoch();
    if (last && last->isDouble()) {
        const qint64 then = static_cast<qint64>(last->toDouble());
        // A clock set back counts as due, so checks never stop for good.
        if (then <= now && now - then < automaticInterval) {
            return;
        }
    }
    run(false);
}

void NetworkSoftwareUpdater::run(bool userInitiated) {
    m_store.setObject(lastCheckKey, static_cast<double>(m_clock().toSecsSinceEpoch()));
    auto* check = new OmbryUpdateCheck(m_source, this);
    m_check = check;
    connect(check, &OmbryUpdateCheck::finished, this,
            [this, check, userInitiated](const OmbryUpdateResult& result) {
                check->deleteLater();
                m_check = nullptr;
                notify();
                if (m_presenter &&
                    (userInitiated || result.kind == OmbryUpdateResult::Kind::available)) {
                    m_presenter(result, userInitiated);
                }
            });
    notify();
    check->start();
}

void NetworkSoftwareUpdater::notify() {
    if (m_observer) {
        m_observer();
    }
}
