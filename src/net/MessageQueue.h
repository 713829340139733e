/// Received messages on their way from the socket thread to the frame thread.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "net/MsgMap.h"

namespace Modules::Network {

class MessageQueue final : public MsgMap::Receiver {
public:
    void Push(MessagePtr message);
    /// Empty when no message waits.
    std::optional<MessagePtr> Pop();
    void Clear();

private:
    void OnMessage(MessagePtr message) override { Push(std::move(message)); }
    void OnUnknownFrame(uint16_t msgId, int frameSize) override;

    std::mutex m_mutex;
    std::deque<MessagePtr> m_messages;
};

}  // namespace Modules::Network
