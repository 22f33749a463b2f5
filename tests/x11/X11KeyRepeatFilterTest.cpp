// Holding the shortcut: only the first press of a held key counts.
#include "platform/x11/X11KeyRepeatFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Replays key event sequences through a filter and counts the presses it accepts as new. Events
// must be fed in time order, because whether a press counts depends on what came before it.
struct KeyEvent {
    bool down;
    uint32_t time;
};

struct RepeatCase {
    const char* name;
    std::vector<KeyEvent> events;
    int newPresses;
};

TEST(X11KeyRepeatFilter, CountsOnePressPerHoldInEitherRepeatMode) {
    const RepeatCase cases[] = {
        {"two separate presses", {{true, 100}, {false, 180}, {true, 900}, {false, 990}}, 2},
        {"held, classic repeat: release and press share a time",
         {{true, 100}, {false, 760}, {true, 760}, {false, 800}, {true, 800}, {false, 2100}},
         1},
        {"held, detectable repeat: presses without releases",
         {{true, 100}, {true, 760}, {true, 800}, {true, 840}, {false, 2100}},
         1},
        {"held, then pressed again after letting go",
         {{true, 100}, {false, 760}, {true, 760}, {false, 2100}, {true, 2500}},
         2},
    };
    for (const auto& c : cases) {
        // A fresh filter per case, so a key left down at the end of one sequence cannot swallow
        // the next one's first press.
        X11KeyRepeatFilter filter;
        int presses = 0;
        for (const KeyEvent& e : c.events) {
            if (e.down) {
                // In the classic case the press at 760 shares its time with the release and adds
                // 0; in the last case 2500 follows the release at 2100 and adds 1.
                presses += filter.press(e.time) ? 1 : 0;
            } else {
                filter.release(e.time);
            }
        }
        EXPECT_EQ(presses, c.newPresses) << c.name;
    }
}

} // namespace
