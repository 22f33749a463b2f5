#pragma once

// The login item port: whether this application opens when the user logs in
// (an autostart entry on the desktop).

#include <QString>

#include <optional>

enum class OmbryLoginItemStatus {
    notRegistered,
    /// Registered and in effect: the only state that counts as on.
    enabled,
    /// Registered but waiting for the user's approval.
    requiresApproval,
    /// The system cannot find the application to register.
    notFound,
};

class LoginItemPort {
public:
    virtual ~LoginItemPort() = default;

    /// The state read back from the system now. Main thread.
    virtual OmbryLoginItemStatus status() const = 0;

    /// Registers the application to open at login. Nothing on success, else
    /// the system's description of the failure, ready to show.
    virtual std::optional<QString> registerItem() = 0;

    /// Removes the registration; same result as registerItem().
    virtual std::optional<QString> unregisterItem() = 0;
};
