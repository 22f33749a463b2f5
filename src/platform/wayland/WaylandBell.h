#pragma once

// The alert sound on Wayland, where the protocol has no bell: the desktop's
// event-sound player when installed (it honours the user's sound settings),
// else the notification service when it says it plays sounds, else the sound
// theme's file through the session's audio player, else silence. The route is
// chosen once, when the bell is made. Main thread.

#include "platform/SystemBellPort.h"

#include <QString>
#include <QStringList>

#include <optional>

struct WaylandBellRoute {
    enum class Kind { eventSound, notification, soundFile, silent };
    Kind kind = Kind::silent;
    /// The program run for eventSound and soundFile, with its arguments.
    QString program;
    QStringList arguments;

    bool operator==(const WaylandBellRoute&) const = default;
};

class WaylandBell final : public SystemBellPort {
public:
    /// The sound played: the freedesktop theme's name for "done".
    static constexpr const char* soundName = "complete";

    /// Picks the route. searchPaths: where programs are looked for (PATH);
    /// notificationCapabilities: what the notification service answers to
    /// GetCapabilities, nothing when none runs; soundFiles: candidate theme
    /// files, the first existing one used.
    static WaylandBellRoute pickRoute(const QStringList& searchPaths,
                                      const std::optional<QStringList>& notificationCapabilities,
                                      const QStringList& soundFiles);

    /// The route for this session: PATH, the session bus, the XDG data
    /// folders' sound theme.
    static WaylandBellRoute sessionRoute();

    explicit WaylandBell(WaylandBellRoute route) : route_(std::move(route)) {}
    WaylandBell() : WaylandBell(sessionRoute()) {}

    /// Starts the sound and returns at once (a detached player or an
    /// asynchronous D-Bus call).
    void beep() override;

    const WaylandBellRoute& route() const { return route_; }

private:
    WaylandBellRoute route_;
};
