#pragma once

// The system log through syslog(3), ident "ulvenor-ombry", facility user.

#include "platform/SystemLogPort.h"

class SyslogLog final : public SystemLogPort {
public:
    SyslogLog();
    ~SyslogLog() override;
    void log(const QString& line) override;
};
