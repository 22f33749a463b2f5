/*
 * Packs and unpacks IPC messages: the magic, a 32-bit length and a 32-bit type in the machine's
 * byte order, then the payload.
 */
#include "platform/wayland/SwayIpcMessage.h"

#include <algorithm>
#include <cstring>

namespace SwayIpc {

namespace {
constexpr char kMagic[] = "i3-ipc";
// Leaves out the terminating zero that kMagic also holds.
constexpr qsizetype kMagicSize = 6;
} // namespace

// A payload of 3 bytes gives 6 + 4 + 4 + 3 = 17.
QByteArray encode(MessageType type, const QByteArray& payload) {
    QByteArray message(kMagic, kMagicSize);
    const quint32 length = static_cast<quint32>(payload.size());
    const quint32 kind = static_cast<quint32>(type);
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    message.append(payload);
    return message;
}

// Nothing with malformed false means more bytes are needed. The buffer changes only when a message
// is returned.
std::optional<Message> takeMessage(QByteArray& buffer, bool* malformed) {
    if (malformed != nullptr) {
        *malformed = false;
    }
    // Compares what has arrived so far: "i3-" passes, a wrong first byte fails at once.
    const qsizetype magicSeen = std::min(buffer.size(), kMagicSize);
    if (std::memcmp(buffer.constData(), kMagic, static_cast<size_t>(magicSeen)) != 0) {
        if (malformed != nullptr) {
            *malformed = true;
        }
        return std::nullopt;
    }
    if (buffer.size() < headerSize) {
        return std::nullopt;
    }
    quint32 length = 0;
    quint32 type = 0;
    std::memcpy(&length, buffer.constData() + kMagicSize, sizeof length);
    std::memcpy(&type, buffer.constData() + kMagicSize + 4, sizeof type);
    // Checked before waiting, so a bogus length cannot make the buffer grow towards it.
    if (length > maxPayload) {
        if (malformed != nullptr) {
            *malformed = true;
        }
        return std::nullopt;
    }
    if (buffer.size() < headerSize + static_cast<qsizetype>(length)) {
        return std::nullopt;
    }
    Message message;
    message.type = type;
    message.payload = buffer.mid(headerSize, length);
    buffer.remove(0, headerSize + length);
    return message;
}

} // namespace SwayIpc
