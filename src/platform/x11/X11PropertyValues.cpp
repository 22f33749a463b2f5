/*
 * Turns raw property bytes into checked values, taking neither their size nor their content on
 * trust. Each reader of bytes first turns away a null pointer or too few items, then bounds or
 * copies the data, and answers unusable input with nullopt, a null string, zero extents or empty
 * names. The functions share no state, so they can be called in any order.
 */
#include "platform/x11/X11PropertyValues.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace X11PropertyValues {

namespace {

// Reads bytes[length] itself, so that byte must lie inside the buffer; title() calls this only
// when the text is longer than the limit. With a two-byte character at offsets 4095 and 4096, byte
// 4096 is a continuation byte and the cut moves back to 4095.
int utf8Boundary(const char* bytes, int length) {
    // Step back over continuation bytes so that the cut never splits a
    // character.
    int end = length;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

} // namespace

std::optional<qint32> processId(const void* data, int format, int itemCount) {
    if (data == nullptr || format != 32 || itemCount < 1) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    if (value == 0 || value > static_cast<std::uint32_t>(std::numeric_limits<qint32>::max())) {
        return std::nullopt;
    }
    return static_cast<qint32>(value);
}

QString title(const char* bytes, int length, bool utf8) {
    if (bytes == nullptr || length <= 0) {
        return QString();
    }
    // The NUL is looked for before the limit is applied, so bytes behind it never count towards
    // the title's length.
    const void* nul = std::memchr(bytes, 0, static_cast<size_t>(length));
    if (nul != nullptr) {
        length = static_cast<int>(static_cast<const char*>(nul) - bytes);
    }
    if (length > kMaxTitleBytes) {
        length = utf8 ? utf8Boundary(bytes, kMaxTitleBytes) : kMaxTitleBytes;
    }
    return utf8 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);
}

FrameExtents frameExtents(const void* data, int format, int itemCount) {
    if (data == nullptr || format != 32 || itemCount < 4) {
        return {};
    }
    std::uint32_t values[4];
    std::memcpy(values, data, sizeof values);
    for (std::uint32_t v : values) {
        // A negative extent fails here too: -1 reads as 4294967295 when unsigned.
        if (v > 10000) {
            return {};
        }
    }
    return {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
            static_cast<int>(values[3])};
}

std::optional<double> opacity(const void* data, int format, int itemCount) {
    if (data == nullptr || format != 32 || itemCount < 1) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return static_cast<double>(value) / 4294967295.0;
}

WindowClass windowClass(const char* bytes, int length) {
    WindowClass result;
    if (bytes == nullptr || length <= 0) {
        return result;
    }
    length = qMin(length, 1024);
    const char* end = bytes + length;
    const char* firstEnd = static_cast<const char*>(std::memchr(bytes, 0, length));
    if (firstEnd == nullptr) {
        result.instanceName = QString::fromLatin1(bytes, length);
        return result;
    }
    result.instanceName = QString::fromLatin1(bytes, static_cast<int>(firstEnd - bytes));
    // For the 8 bytes "foo\0Foo\0" the first NUL is at 3, the class starts at 4 and ends at the
    // NUL at 7. Without a second NUL the class runs to the end of the data.
    const char* second = firstEnd + 1;
    if (second < end) {
        const char* secondEnd =
            static_cast<const char*>(std::memchr(second, 0, static_cast<size_t>(end - second)));
        result.className =
            QString::fromLatin1(second, static_cast<int>((secondEnd ? secondEnd : end) - second));
    }
    return result;
}

bool plausibleRect(const QRect& rect) {
    constexpr int kMaxCoordinate = 1000000;
    return rect.width() > 0 && rect.height() > 0 && rect.width() < 100000 &&
           rect.height() < 100000 && qAbs(rect.x()) < kMaxCoordinate &&
           qAbs(rect.y()) < kMaxCoordinate;
}

} // namespace X11PropertyValues
