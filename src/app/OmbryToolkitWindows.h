#pragma once

// Picks the toolkit-window implementation for the platform Qt draws on.

#include "platform/ToolkitWindowPort.h"

#include <memory>

/// X11's when Qt runs on an X display (asked on Qt's connection), else a
/// compositing platform's (sway's, which places windows over its IPC; any
/// other Wayland compositor; the offscreen platform).
/// Call after the QApplication exists.
std::unique_ptr<ToolkitWindowPort> ombryMakeToolkitWindows();
