#pragma once

// Reading window properties defensively. Any client may set any property to
// anything: these turn raw property bytes into values the backend trusts, or
// nothing. Pure functions, no server access.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace X11PropertyValues {

/// Longest title kept, in bytes of its encoding; longer titles are cut at a
/// character boundary.
inline constexpr int kMaxTitleBytes = 4096;

/// A process id from a 32-bit CARDINAL property: the first item when it is a
/// valid positive 32-bit signed value; nothing for empty, zero, negative or
/// out-of-range values and for another item size.
std::optional<qint32> processId(const void* data, int format, int itemCount);

/// A title from property bytes: UTF-8 when utf8 is true (invalid sequences
/// become U+FFFD), Latin-1 otherwise. Cut to kMaxTitleBytes at a character
/// boundary; NUL bytes end the title.
QString title(const char* bytes, int length, bool utf8);

/// The frame extents (left, right, top, bottom) of a 4-item CARDINAL
/// property; each is kept only between 0 and 10,000, else the whole value is
/// treated as absent (all zero).
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const FrameExtents&) const = default;
};
FrameExtents frameExtents(const void* data, int format, int itemCount);

/// The window opacity of a CARDINAL property (0…0xffffffff), as 0…1.
std::optional<double> opacity(const void* data, int format, int itemCount);

/// WM_CLASS: instance and class names, NUL separated.
struct WindowClass {
    QString instanceName;
    QString className;
};
WindowClass windowClass(const char* bytes, int length);

/// Whether a rectangle in root coordinates is plausible: positive size below
/// 100,000 and a position whose absolute value stays below 1,000,000.
bool plausibleRect(const QRect& rect);

} // namespace X11PropertyValues
