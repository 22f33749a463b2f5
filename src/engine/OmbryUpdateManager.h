#pragma once

// Software updates: decides once whether this build is configured for
// updates, starts the updater at launch when it is, and publishes whether a
// check can start now. Main thread only.

#include "platform/SoftwareUpdater.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class OmbryUpdateManager : public QObject {
    Q_OBJECT
public:
    /// What a build says about its updates. Empty texts stand for missing
    /// values.
    struct Configuration {
        /// The update channel name.
        QString channel;
        /// The application's reverse-DNS identifier.
        QString bundleIdentifier;
        /// The address of the update feed.
        QString feedUrl;
        /// The Base64 text of the public signing key.
        QString publicKey;
    };

    /// Makes the updater once the configuration is known to be valid.
    using UpdaterFactory =
        std::function<std::unique_ptr<SoftwareUpdater>(const SoftwareUpdater::Feed&)>;

    /// The only host an update feed may live on.
    static inline const QString updateHost = QStringLiteral("updates.ulvenor.com");

    /// The update information this application carries (the build settings
    /// OMBRY_UPDATE_CHANNEL, OMBRY_UPDATE_FEED_URL, OMBRY_UPDATE_PUBLIC_KEY
    /// and the application identifier).
    static Configuration bundledConfiguration();

    /// The values fixed for this build that the carried information must
    /// match.
    static Configuration expectedConfiguration();

    /// True only when every check holds: the channel is non-empty and equals
    /// the expected one; the identifier is non-empty and equals the expected
    /// one; the feed address is non-empty, equals the expected one, parses as
    /// a URL with the scheme "https" (any letter case) and host; and the
    /// public key is strict Base64 of exactly 32 bytes.
    static bool isValid(const Configuration& bundled, const Configuration& expected,
                        const QString& host);

    /// Checks bundled against expected and host once; the updater is made by
    /// factory only when startIfConfigured() finds the configuration valid.
    OmbryUpdateManager(Configuration bundled, Configuration expected, const QString& host,
                       UpdaterFactory factory, QObject* parent = nullptr);
    ~OmbryUpdateManager() override;

    /// The process-wide instance for this build, created on first use and
    /// never released.
    static OmbryUpdateManager& shared();

    /// Whether a check can start now, as the updater last reported it; false
    /// until the updater runs.
    bool canCheckForUpdates() const { return canCheckForUpdates_; }

    /// Whether this build is configured for updates; fixed at construction.
    bool configurationIsValid() const { return configurationIsValid_; }

    /// The update channel the build carries ("" when it has none).
    QString updateChannel() const { return updateChannel_; }

    /// True once startIfConfigured() has started the updater.
    bool isStarted() const { return updater_ != nullptr; }

    /// Starts the updater when the configuration is valid and it has not been
    /// started yet; otherwise does nothing. The updater forgets any feed
    /// address of its own, and its can-check state is mirrored from then on
    /// (every report moves to this object's thread first).
    void startIfConfigured();

    /// Whether the updater checks by itself once a day (the user's opt-in).
    bool automaticallyChecks() const { return updater_ && updater_->automaticallyChecks(); }

    /// Records the user's opt-in for automatic checks; does nothing before
    /// the updater runs.
    void setAutomaticallyChecks(bool enabled);

    /// Asks the updater for a check the user started, when it runs and can
    /// check now; otherwise does nothing.
    void checkForUpdates();

signals:
    /// Emitted before canCheckForUpdates() changes.
    void objectWillChange();
    /// Emitted after canCheckForUpdates() changed.
    void objectDidChange();

private:
    void copyCanCheckState();

    UpdaterFactory factory_;
    SoftwareUpdater::Feed feed_;
    QString updateChannel_;
    bool configurationIsValid_ = false;
    bool canCheckForUpdates_ = false;
    std::unique_ptr<SoftwareUpdater> updater_;
};
