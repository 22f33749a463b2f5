#pragma once

// A snapshot of one running application, the counterpart of a running
// application object: taken when asked, never updated afterwards.

#include <QString>
#include <QtGlobal>

#include <optional>

enum class OmbryActivationPolicy {
    /// An ordinary application with windows in the task bar.
    regular,
    /// An application without task-bar presence that may show windows
    /// (tray utilities such as this one).
    accessory,
    /// A background process that never shows windows.
    prohibited,
};

struct OmbryRunningApplication {
    qint32 pid = 0;
    /// The application's identifier (reverse-DNS or desktop-file id); nothing
    /// when the application has none.
    std::optional<QString> bundleIdentifier;
    /// The application's display name; nothing when it has none.
    std::optional<QString> localizedName;
    OmbryActivationPolicy activationPolicy = OmbryActivationPolicy::regular;
    /// The process has exited since the snapshot's source learned of it.
    bool isTerminated = false;

    bool operator==(const OmbryRunningApplication&) const = default;
};
