/*
 * Writes UTF-8 lines to syslog through a fixed format, so percent signs print verbatim.
 */
#include "platform/x11/SyslogLog.h"

#include <syslog.h>

SyslogLog::SyslogLog() { ::openlog("ulvenor-ombry", LOG_PID, LOG_USER); }

SyslogLog::~SyslogLog() { ::closelog(); }

void SyslogLog::log(const QString& line) {
    ::syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}
