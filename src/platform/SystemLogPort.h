#pragma once

// The system log: diagnostics for the user's session log (journal, syslog).

#include <QString>

class SystemLogPort {
public:
    virtual ~SystemLogPort() = default;

    /// Writes one line (already prefixed by the caller, e.g. "[OMBRY] ")
    /// to the system log. Thread-safe; never fails visibly.
    virtual void log(const QString& line) = 0;
};
