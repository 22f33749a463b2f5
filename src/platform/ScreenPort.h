#pragma once

// The screens port: the displays attached now.

#include "platform/OmbryScreen.h"

#include <QList>

class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    /// The screens attached now; the first is the primary screen (the one
    /// whose bottom-left corner is the origin). Empty when no screen is known.
    /// Main thread. Changes are announced through
    /// WorkspacePort::Event::didChangeScreenParameters.
    virtual QList<OmbryScreen> screens() const = 0;
};
