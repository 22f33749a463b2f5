// Hostile property values: whatever a client stores, the backend reads a
// sane value or nothing.
#include "platform/x11/X11PropertyValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace X11PropertyValues;

// Each case passes the address of its raw value, so the property data is exactly those four bytes.
// The case with format 8 and 4 items describes the same byte count, which leaves the item size
// alone to reject it.
TEST(X11PropertyValues, ProcessIdAcceptsOnlyPositive32BitValues) {
    struct Case {
        std::uint32_t raw;
        int format;
        int items;
        std::optional<qint32> expected;
    };
    const Case cases[] = {
        {4242, 32, 1, 4242},
        {0, 32, 1, std::nullopt},           // zero
        {0xFFFFFFFFu, 32, 1, std::nullopt}, // -1 as a signed value
        {0x80000000u, 32, 1, std::nullopt}, // beyond the signed range
        {0x7FFFFFFFu, 32, 1, 0x7FFFFFFF},
        {4242, 8, 4, std::nullopt},  // wrong item size
        {4242, 32, 0, std::nullopt}, // empty property
    };
    for (const Case& c : cases) {
        EXPECT_EQ(processId(&c.raw, c.format, c.items), c.expected) << c.raw;
    }
    EXPECT_EQ(processId(nullptr, 32, 1), std::nullopt);
}

// The length argument counts bytes, not characters: Café is 5 bytes in UTF-8 and 4 in Latin-1, and
// the last argument selects UTF-8. The invalid literal is split before b because a hex escape
// would take b as one more digit.
TEST(X11PropertyValues, TitlesAreDecodedSafely) {
    EXPECT_EQ(title("Caf\xc3\xa9", 5, true), QStringLiteral("Café"));
    EXPECT_EQ(title("Caf\xe9", 4, false), QStringLiteral("Café")); // Latin-1 WM_NAME
    // Invalid UTF-8 becomes replacement characters, never a crash.
    EXPECT_EQ(title("a\xff\xfe"
                    "b",
                    4, true),
              QStringLiteral("a\uFFFD\uFFFDb"));
    // A NUL ends the title.
    EXPECT_EQ(title("abc\0def", 7, true), QStringLiteral("abc"));
    EXPECT_EQ(title(nullptr, 10, true), QString());
    EXPECT_EQ(title("x", -1, true), QString());
}

TEST(X11PropertyValues, HugeTitlesAreCutAtACharacterBoundary) {
    // 3-byte characters straddling the limit: the cut keeps whole characters.
    std::string text;
    // Ends at least 100 bytes past the limit, so the title has to be cut.
    while (text.size() < static_cast<size_t>(kMaxTitleBytes) + 100) {
        text += "\xe2\x80\x94"; // —
    }
    const QString result = title(text.data(), static_cast<int>(text.size()), true);
    EXPECT_LE(result.toUtf8().size(), kMaxTitleBytes);
    // A cut inside a character would leave a partial sequence, which decodes to U+FFFD.
    EXPECT_FALSE(result.contains(QChar(0xFFFD)));
    // Each dash is 3 bytes in UTF-8 but one QChar, so the division rounds down to whole
    // characters: a limit of 100 bytes would give 33.
    EXPECT_EQ(result.size(), kMaxTitleBytes / 3);
}

TEST(X11PropertyValues, FrameExtentsRejectAbsurdValues) {
    const std::uint32_t normal[4] = {1, 2, 20, 3};
    EXPECT_EQ(frameExtents(normal, 32, 4), (FrameExtents{1, 2, 20, 3}));
    const std::uint32_t absurd[4] = {1, 0xFFFFFFF0u, 20, 3};
    // One absurd side discards all four, not just itself.
    EXPECT_EQ(frameExtents(absurd, 32, 4), FrameExtents{});
    EXPECT_EQ(frameExtents(normal, 32, 3), FrameExtents{});
}

TEST(X11PropertyValues, OpacityAndWindowClass) {
    // Opacity is a fraction of the full 32-bit range: 0x7FFFFFFF / 0xFFFFFFFF is just under 0.5.
    const std::uint32_t half = 0x7FFFFFFFu;
    EXPECT_NEAR(*opacity(&half, 32, 1), 0.5, 1e-6);
    EXPECT_EQ(opacity(&half, 16, 1), std::nullopt);

    const char both[] = "xterm\0XTerm";
    // sizeof counts the literal's own terminator, 5 + 1 + 5 + 1 = 12 bytes, so both names end in a
    // NUL.
    WindowClass c = windowClass(both, sizeof both);
    EXPECT_EQ(c.instanceName, QStringLiteral("xterm"));
    EXPECT_EQ(c.className, QStringLiteral("XTerm"));
    c = windowClass("lonely", 6); // no separator at all
    EXPECT_EQ(c.instanceName, QStringLiteral("lonely"));
    EXPECT_TRUE(c.className.isEmpty());
}

TEST(X11PropertyValues, PlausibleRectangles) {
    // A negative origin is fine, as for a window partly off screen; an empty side, a far position
    // or a huge side is not.
    EXPECT_TRUE(plausibleRect(QRect(-100, 20, 800, 600)));
    EXPECT_FALSE(plausibleRect(QRect(0, 0, 0, 600)));
    EXPECT_FALSE(plausibleRect(QRect(2000000, 0, 10, 10)));
    EXPECT_FALSE(plausibleRect(QRect(0, 0, 200000, 10)));
}
