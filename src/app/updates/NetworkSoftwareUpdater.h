#pragma once

// The updater of configured builds: runs OmbryUpdateCheck on demand and, once
// the user has opted in, by itself at most once a day (the opt-in and the
// time of the last check are kept in the settings store). A check the user
// started reports every outcome to the presenter; an automatic one reports
// only an available release. canCheckForUpdates() is false while a check
// runs, so two checks never overlap. Main thread.

#include "app/updates/OmbryUpdateCheck.h"
#include "platform/SoftwareUpdater.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class SettingsStore;

class NetworkSoftwareUpdater final : public QObject, public SoftwareUpdater {
    Q_OBJECT
public:
    /// Store keys of the opt-in (Boolean) and of the last check (seconds
    /// since 1970, UTC).
    static inline const QString automaticChecksKey =
        QStringLiteral("ombry-update-automatic-checks-v1");
    static inline const QString lastCheckKey = QStringLiteral("ombry-update-last-check-v1");
    /// The least time between two automatic checks.
    static constexpr qint64 automaticInterval = 24 * 60 * 60;

    /// Shows a check's outcome; userInitiated tells a check the user asked
    /// for from an automatic one.
    using Presenter = std::function<void(const OmbryUpdateResult&, bool userInitiated)>;
    /// The current time (replaced in tests).
    using Clock = std::function<QDateTime()>;

    NetworkSoftwareUpdater(OmbryUpdateSource source, SettingsStore& store, Presenter presenter,
                           Clock clock = {}, QObject* parent = nullptr);
    ~NetworkSoftwareUpdater() override;

    void start() override;
    void clearStoredFeedUrl() override;
    bool canCheckForUpdates() const override;
    void checkForUpdates() override;
    void setCanCheckObserver(std::function<void()> observer) override;
    bool automaticallyChecks() const override;
    void setAutomaticallyChecks(bool enabled) override;

    /// Runs an automatic check when the user opted in and the last check is
    /// a day old or more (also called by the updater's own hourly timer).
    void checkIfDue();

    /// Whether a check runs now.
    bool isChecking() const { return check_ != nullptr; }

private:
    void run(bool userInitiated);
    void notify();

    OmbryUpdateSource source_;
    SettingsStore& store_;
    Presenter presenter_;
    Clock clock_;
    std::function<void()> observer_;
    QPointer<OmbryUpdateCheck> check_;
    QTimer schedule_;
    bool started_ = false;
};
