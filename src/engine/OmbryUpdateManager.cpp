/*
 * Decides whether software updates may run and connects the updater to the user interface. The
 * constructor checks the configuration once and fills the feed only when it passes.
 * startIfConfigured then creates and starts the updater, after which its reports are queued to
 * this object's thread and copied into a cached flag. Changes are announced by a pair of signals,
 * one before and one after. Until the updater exists, requests for checks and changes to the
 * automatic setting do nothing.
 */
#include "engine/OmbryUpdateManager.h"

#include "OmbryBuildInfo.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace {

/// The decoded key when text is strict Base64, else nothing.
std::optional<QByteArray> decodedKey(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // toLatin1 cannot represent every character, so text beyond ASCII is refused before the
    // conversion.
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) {
            return std::nullopt;
        }
    }
    // Without the abort option Qt skips invalid characters, and a damaged key could still decode
    // to some bytes.
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok) {
        return std::nullopt;
    }
    return result.decoded;
}

// The host is compared as a whole, so a subdomain of it does not match. QUrl returns host names in
// lower case, so host must be given in lower case too.
bool feedIsOnHost(const QString& feedUrl, const QString& host) {
    const QUrl url(feedUrl, QUrl::StrictMode);
    return url.isValid() && url.scheme().toLower() == QStringLiteral("https") &&
           !url.host().isEmpty() && url.host() == host;
}

} // namespace

OmbryUpdateManager::Configuration OmbryUpdateManager::bundledConfiguration() {
    return {QString::fromUtf8(OmbryBuildInfo::updateChannel),
            QString::fromUtf8(OmbryBuildInfo::bundleIdentifier),
            QString::fromUtf8(OmbryBuildInfo::updateFeedUrl),
            QString::fromUtf8(OmbryBuildInfo::updatePublicKey)};
}

// The key stays empty because isValid does not compare keys; it checks only the form of the
// bundled one.
OmbryUpdateManager::Configuration OmbryUpdateManager::expectedConfiguration() {
    return {QString::fromUtf8(OmbryBuildInfo::updateChannel),
            QString::fromUtf8(OmbryBuildInfo::bundleIdentifier),
            QString::fromUtf8(OmbryBuildInfo::updateFeedUrl), QString()};
}

bool OmbryUpdateManager::isValid(const Configuration& bundled, const Configuration& expected,
                                 const QString& host) {
    if (bundled.channel.isEmpty() || bundled.channel != expected.channel) {
        return false;
    }
    if (bundled.bundleIdentifier.isEmpty() ||
        bundled.bundleIdentifier != expected.bundleIdentifier) {
        return false;
    }
    if (bundled.feedUrl.isEmpty() || bundled.feedUrl != expected.feedUrl ||
        !feedIsOnHost(bundled.feedUrl, host)) {
        return false;
    }
    const std::optional<QByteArray> key = decodedKey(bundled.publicKey);
    // 32 bytes make 44 Base64 characters, the last of them "=" padding. The length is checked on
    // the decoded bytes, not on the text.
    return key && key->size() == 32;
}

OmbryUpdateManager::OmbryUpdateManager(Configuration bundled, Configuration expected,
                                       const QString& host, UpdaterFactory factory, QObject* parent)
    : QObject(parent), factory_(std::move(factory)), updateChannel_(bundled.channel),
      configurationIsValid_(isValid(bundled, expected, host)) {
    // An invalid configuration leaves feed_ empty. In the valid case the fallback to an empty key
    // is not reached, because isValid has just decoded the same text.
    if (configurationIsValid_) {
        feed_.url = bundled.feedUrl;
        feed_.publicKey = decodedKey(bundled.publicKey).value_or(QByteArray());
    }
}

OmbryUpdateManager::~OmbryUpdateManager() {
    // Detaches the observer before the members are destroyed, so the updater does not report to
    // this object during its own teardown.
    if (updater_) {
        updater_->setCanCheckObserver({});
    }
}

OmbryUpdateManager& OmbryUpdateManager::shared() {
    // The static is initialized once, even when several threads call at the same time. The object
    // is never deleted, so its destructor plays no part in the order of teardown at exit.
    static auto* instance = new OmbryUpdateManager(
        bundledConfiguration(), expectedConfiguration(), updateHost,
        [](const SoftwareUpdater::Feed& feed) { return SoftwareUpdater::create(feed); });
    return *instance;
}

void OmbryUpdateManager::startIfConfigured() {
    if (!configurationIsValid_ || updater_ || !factory_) {
        return;
    }
    updater_ = factory_(feed_);
    // A factory that returns nothing leaves updater_ null, so isStarted() stays false and a later
    // call tries again.
    if (!updater_) {
        return;
    }
    updater_->start();
    updater_->clearStoredFeedUrl();
    // Reports may come from the updater's own threads: each one hops to this
    // object's thread, and is dropped if this object is gone by then.
    QPointer<OmbryUpdateManager> self(this);
    // Registered after start(), so a change during the start may go unreported; the queued copy at
    // the end picks up the state reached by then.
    updater_->setCanCheckObserver([self] {
        if (QObject* target = self.data()) {
            QMetaObject::invokeMethod(
                target,
                [self] {
                    if (self) {
                        self->copyCanCheckState();
                    }
                },
                Qt::QueuedConnection);
        }
    });
    // The initial value, delivered the same way as every later one.
    QMetaObject::invokeMethod(
        this, [this] { copyCanCheckState(); }, Qt::QueuedConnection);
}

void OmbryUpdateManager::checkForUpdates() {
    // Asks the updater itself rather than the cached flag, which can lag behind until a queued
    // report is delivered.
    if (updater_ && updater_->canCheckForUpdates()) {
        updater_->checkForUpdates();
    }
}

void OmbryUpdateManager::setAutomaticallyChecks(bool enabled) {
    if (!updater_ || updater_->automaticallyChecks() == enabled) {
        return;
    }
    // The setting lives in the updater, so the signals around the change tell listeners to read
    // automaticallyChecks() again. Setting the current value emits nothing.
    emit objectWillChange();
    updater_->setAutomaticallyChecks(enabled);
    emit objectDidChange();
}

// Reads the state at delivery, not at the time of the report. If it goes from false to true and
// back before the queue runs, both deliveries see false and no signal is sent.
void OmbryUpdateManager::copyCanCheckState() {
    const bool canCheck = updater_ && updater_->canCheckForUpdates();
    if (canCheck == canCheckForUpdates_) {
        return;
    }
    emit objectWillChange();
    // Changed between the two signals, so a directly connected listener reads the old value during
    // the first and the new one during the second.
    canCheckForUpdates_ = canCheck;
    emit objectDidChange();
}
