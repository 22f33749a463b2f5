#pragma once

// The framing of the compositor's IPC (sway and compatible): a six-byte magic
// string, the payload length and the message type as native 32-bit integers,
// then the payload (JSON). Events carry the high bit in their type. Pure.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace SwayIpc {

enum class MessageType : quint32 {
    runCommand = 0,
    getWorkspaces = 1,
    subscribe = 2,
    getOutputs = 3,
    getTree = 4,
};

/// Event types as they arrive (the high bit set).
enum class EventType : quint32 {
    workspace = 0x80000000u,
    output = 0x80000001u,
    window = 0x80000003u,
    shutdown = 0x80000006u,
};

inline constexpr qsizetype headerSize = 14;
/// Larger payloads are taken for a broken stream rather than allocated.
inline constexpr quint32 maxPayload = 64u * 1024u * 1024u;

/// One message ready to write.
QByteArray encode(MessageType type, const QByteArray& payload = {});

struct Message {
    quint32 type = 0;
    QByteArray payload;
    bool isEvent() const { return (type & 0x80000000u) != 0; }
};

/// Takes one whole message off the front of buffer. Nothing while the buffer
/// holds only part of one; sets malformed (and takes nothing) when the
/// buffer does not start with the magic string or announces an impossible
/// length.
std::optional<Message> takeMessage(QByteArray& buffer, bool* malformed);

} // namespace SwayIpc
