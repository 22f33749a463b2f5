// The anchor rule and the usable-window floors.
#include "tracking/OmbryWindowAnchor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Every case asks for the anchor of app, so windows owned by other must be passed over even when
// they lie in front.
constexpr qint32 app = 10;
constexpr qint32 other = 11;

// The defaults describe an ordinary opaque window of app, so a case spells out only the property
// it varies.
OmbryWindowCandidate candidate(qint64 id, double width, double height, qint32 pid = app,
                               qint64 layer = 0, double alpha = 1.0) {
    return OmbryWindowCandidate{id, pid, layer, width, height, alpha};
}

// The name is printed when a row fails, since all rows share one assertion.
struct UsableCase {
    const char* name;
    OmbryWindowCandidate candidate;
    bool usable;
};

// Every rejected row breaks one condition and is otherwise acceptable, so a failing name points at
// the condition that changed.
TEST(WindowCandidate, UsableFloorsAreInclusiveAndRejectNonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The floors themselves count as usable: 120 wide, 100 high and alpha 0.05 pass together,
    // while 119.99, 99.99 or 0.0499 fails. Infinity would satisfy any minimum and NaN makes every
    // ordered comparison false, so both need to be refused explicitly and not left to a plain
    // "below the floor" test.
    const UsableCase cases[] = {
        {"at the floors", candidate(1, 120, 100, app, 0, 0.05), true},
        {"ordinary", candidate(1, 800, 600), true},
        {"width just below 120", candidate(1, 119.99, 600), false},
        {"height just below 100", candidate(1, 800, 99.99), false},
        {"alpha just below 0.05", candidate(1, 800, 600, app, 0, 0.0499), false},
        {"id 0", candidate(0, 800, 600), false},
        {"negative id", candidate(-3, 800, 600), false},
        {"layer above ordinary windows", candidate(1, 800, 600, app, 3), false},
        {"layer below ordinary windows", candidate(1, 800, 600, app, -1), false},
        {"NaN width", candidate(1, nan, 600), false},
        {"infinite height", candidate(1, 800, inf), false},
        {"NaN alpha", candidate(1, 800, 600, app, 0, nan), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.candidate.isUsableWindow(), c.usable) << c.name;
    }
    EXPECT_DOUBLE_EQ(candidate(1, 900, 120).area(), 108000);
}

// Candidates are listed front to back. previousID is the window held from an earlier decision, and
// an expected nullopt means the process has no window to anchor to.
struct AnchorCase {
    const char* name;
    QList<OmbryWindowCandidate> candidates;
    std::optional<qint64> previousID;
    bool isSafari;
    std::optional<qint64> expected;
};

TEST(WindowAnchor, ChoosesTheWindowThatStandsForTheFrontWindow) {
    // With isSafari false the first usable window of the process wins. With it true, a low front
    // window yields to the largest one: 900 x 120 is 108000 against 960000, about 8.9 times
    // smaller. 1000 x 300 against 1200 x 500 is only 2 times smaller and stays, and 400 x 700
    // stays because of its height although it is 4.5 times smaller. A held window survives only
    // behind a small front one: 600 x 400 has 25 % of its area and 50 % of its height, while 1300
    // x 500 reaches 67.7 % of the area and 500 x 700 reaches 87.5 % of the height.
    const AnchorCase cases[] = {
        {"no candidates", {}, std::nullopt, false, std::nullopt},
        {"only other processes' windows",
         {candidate(1, 800, 600, other), candidate(2, 900, 700, other)},
         std::nullopt,
         false,
         std::nullopt},
        {"only unusable windows of the process",
         {candidate(1, 100, 600), candidate(2, 800, 600, app, 8)},
         std::nullopt,
         false,
         std::nullopt},
        {"frontmost usable window, skipping others' windows in front",
         {candidate(1, 800, 600, other), candidate(2, 700, 500), candidate(3, 900, 700)},
         std::nullopt,
         false,
         2},
        {"150-point-wide window can be the anchor",
         {candidate(5, 150, 400)},
         std::nullopt,
         false,
         5},
        {"browser: a thin strip in front is not usable",
         {candidate(1, 1000, 60), candidate(2, 1200, 800)},
         std::nullopt,
         true,
         2},
        {"browser: a panel in front gives way to the much larger window",
         {candidate(1, 900, 120), candidate(2, 1200, 800)},
         std::nullopt,
         true,
         2},
        {"other application: the panel in front wins",
         {candidate(1, 900, 120), candidate(2, 1200, 800)},
         std::nullopt,
         false,
         1},
        {"browser: larger window by area but the front one is tall enough",
         {candidate(1, 400, 700), candidate(2, 1400, 900)},
         std::nullopt,
         true,
         1},
        {"browser: front one tall-ish but not 2.2 times smaller",
         {candidate(1, 1000, 300), candidate(2, 1200, 500)},
         std::nullopt,
         true,
         1},
        {"browser: equal largest areas, the frontmost of them wins",
         {candidate(1, 300, 120), candidate(2, 1000, 800), candidate(3, 800, 1000)},
         std::nullopt,
         true,
         2},
        {"held window behind the front one: other applications take the front",
         {candidate(1, 900, 700), candidate(2, 1200, 800)},
         2,
         false,
         1},
        {"browser keeps the held window behind a small front window",
         {candidate(1, 600, 400), candidate(2, 1200, 800)},
         2,
         true,
         2},
        {"browser: front window too big (area ≥ 64 %) to keep the held one",
         {candidate(1, 1300, 500), candidate(2, 1200, 800)},
         2,
         true,
         1},
        {"browser: front window too tall (height ≥ 68 %) to keep the held one",
         {candidate(1, 500, 700), candidate(2, 1200, 800)},
         2,
         true,
         1},
        {"held window is the front window",
         {candidate(1, 900, 120), candidate(2, 1200, 800)},
         1,
         true,
         1},
        {"held window gone: the browser's largest-window rule applies",
         {candidate(1, 900, 120), candidate(2, 1200, 800)},
         99,
         true,
         2},
        {"held window no longer usable: the decision goes on",
         {candidate(1, 900, 120), candidate(2, 1200, 800), candidate(3, 1200, 800, app, 0, 0.01)},
         3,
         true,
         2},
        {"held id of another process's window is not held",
         {candidate(1, 900, 700), candidate(7, 1200, 800, other)},
         7,
         true,
         1},
    };
    // A held id counts only if it names a usable candidate of app; otherwise the call must decide
    // as if nothing were held, which the last three rows check.
    for (const auto& c : cases) {
        EXPECT_EQ(OmbryWindowAnchor::choose(c.candidates, app, c.previousID, c.isSafari),
                  c.expected)
            << c.name;
    }
}

} // namespace
