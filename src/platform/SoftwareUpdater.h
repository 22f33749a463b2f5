#pragma once

// The software updater port: a standard updater that keeps its own schedule,
// tells whether a check can start now, and runs a check the user asked for.
// Its windows (progress, release notes, result) are its own.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class SoftwareUpdater {
public:
    /// Where the updater looks for new versions and the key it verifies them
    /// with.
    struct Feed {
        /// The https address of the update feed.
        QString url;
        /// The raw 32-byte public signing key.
        QByteArray publicKey;
    };

    virtual ~SoftwareUpdater() = default;

    /// Starts the updater's own schedule. Called once, on the main thread.
    virtual void start() = 0;

    /// Forgets any feed address the updater keeps in its own settings, so
    /// that only the address it was created with is used. Main thread.
    virtual void clearStoredFeedUrl() = 0;

    /// Whether a check can start right now (false while one runs, or when
    /// the updater cannot check at all). Safe from any thread.
    virtual bool canCheckForUpdates() const = 0;

    /// Starts a check the user asked for, showing its progress and result.
    /// Does nothing when no check can start now. Main thread.
    virtual void checkForUpdates() = 0;

    /// Installs the function called after canCheckForUpdates() may have
    /// changed. It may be called on any thread; callers move to their own
    /// thread before acting. An empty function removes the observer.
    virtual void setCanCheckObserver(std::function<void()> observer) = 0;

    /// Whether the updater checks by itself (once a day) — only after the
    /// user opted in. False for updaters that never check.
    virtual bool automaticallyChecks() const { return false; }

    /// Records the user's choice about automatic checks. Main thread.
    virtual void setAutomaticallyChecks(bool /*enabled*/) {}

    /// Makes the updater create() returns from now on (the application
    /// installs its network updater at start); an empty function restores
    /// the one that never checks.
    using Factory = std::function<std::unique_ptr<SoftwareUpdater>(const Feed&)>;
    static void setFactory(Factory factory);

    /// The updater of this build for feed. Until an updater ships, this is
    /// one that never checks (canCheckForUpdates() stays false) unless a
    /// factory was installed.
    static std::unique_ptr<SoftwareUpdater> create(const Feed& feed);
};
