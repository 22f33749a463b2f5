#include "platform/desktop/SyslogLog.h"

#include <syslog.h>

SyslogLog::SyslogLog() { // Also on stderr, where the session keeps the output of desktop programs.
    ::openlog("ulvenor-ombry", LOG_PID | LOG_PERROR, LOG_USER);
}

SyslogLog::~SyslogLog() {
    ::closelog();
}

void SyslogLog::log(const QString& line) {
    ::syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}
