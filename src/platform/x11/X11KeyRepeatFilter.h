#pragma once

// Tells the real presses of a held key from those its auto-repeat makes, so
// that holding a shortcut acts once. A server in detectable auto-repeat mode
// repeats the press alone; otherwise every repeat is a release followed by a
// press with the same timestamp. Both are caught here.

#include <cstdint>
#include <optional>

class X11KeyRepeatFilter {
public:
    /// The key went down at time (server milliseconds). Returns whether this
    /// is a new press rather than a repeat.
    bool press(uint32_t time);

    /// The key went up at time.
    void release(uint32_t time);

private:
    bool held_ = false;
    std::optional<uint32_t> releasedAt_;
};
