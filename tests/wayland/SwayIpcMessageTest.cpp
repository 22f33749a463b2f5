// The IPC framing: whole messages come off the stream one by one, partial
// ones wait, garbage is refused.
#include "platform/wayland/SwayIpcMessage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SwayIpcMessageTest, takesWholeMessagesAndWaitsForPartialOnes) {
    QByteArray stream = SwayIpc::encode(SwayIpc::MessageType::getTree, "{}") +
                        SwayIpc::encode(SwayIpc::MessageType::runCommand, "focus");
    const QByteArray second = stream.mid(16);
    stream.chop(3); // the second message arrives in part
    bool malformed = true;
    const auto first = SwayIpc::takeMessage(stream, &malformed);
    ASSERT_TRUE(first);
    EXPECT_FALSE(malformed);
    EXPECT_EQ(first->type, 4u);
    EXPECT_EQ(first->payload, QByteArray("{}"));
    EXPECT_FALSE(first->isEvent());

    EXPECT_FALSE(SwayIpc::takeMessage(stream, &malformed));
    EXPECT_FALSE(malformed);
    stream.append(second.right(3));
    const auto next = SwayIpc::takeMessage(stream, &malformed);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->payload, QByteArray("focus"));
    EXPECT_TRUE(stream.isEmpty());
}

TEST(SwayIpcMessageTest, recognisesEventsAndRefusesGarbage) {
    QByteArray event = SwayIpc::encode(SwayIpc::MessageType::runCommand, "{}");
    const quint32 window = static_cast<quint32>(SwayIpc::EventType::window);
    std::memcpy(event.data() + 10, &window, sizeof window);
    const auto message = SwayIpc::takeMessage(event, nullptr);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isEvent());

    bool malformed = false;
    QByteArray garbage("HTTP/1.1 200 OK\r\n");
    EXPECT_FALSE(SwayIpc::takeMessage(garbage, &malformed));
    EXPECT_TRUE(malformed);

    // An announced length beyond any answer is a broken stream, not a
    // reason to allocate.
    QByteArray huge = SwayIpc::encode(SwayIpc::MessageType::getTree);
    const quint32 length = SwayIpc::maxPayload + 1;
    std::memcpy(huge.data() + 6, &length, sizeof length);
    EXPECT_FALSE(SwayIpc::takeMessage(huge, &malformed));
    EXPECT_TRUE(malformed);
}

} // namespace
