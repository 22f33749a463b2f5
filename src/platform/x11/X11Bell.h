#pragma once

// The system bell: the X server's bell at the keyboard's base volume.

#include "platform/SystemBellPort.h"

class X11Connection;

class X11Bell final : public SystemBellPort {
public:
    explicit X11Bell(X11Connection& connection) : connection_(connection) {}
    void beep() override;

private:
    X11Connection& connection_;
};
