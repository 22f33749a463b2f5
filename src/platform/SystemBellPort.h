#pragma once

// The system bell: a short alert sound.

class SystemBellPort {
public:
    virtual ~SystemBellPort() = default;

    /// Plays the alert sound once, without blocking. Main thread.
    virtual void beep() = 0;
};
