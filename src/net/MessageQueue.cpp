/*
 * Guards a first-in, first-out queue with one mutex, held only while messages are added, taken or
 * dropped.
 */
#include "net/MessageQueue.h"

#include "engine/base/Log.h"

namespace Modules::Network {

void MessageQueue::Push(MessagePtr message) {
    const std::scoped_lock lock(m_mutex);
    m_messages.push_back(std::move(message));
}

std::optional<MessagePtr> MessageQueue::Pop() {
    const std::scoped_lock lock(m_mutex);
    if (m_messages.empty()) return std::nullopt;
    // Moved out before `pop_front` destroys the slot, so the message passes to the caller, who
    // handles it without holding the lock.
    MessagePtr first = std::move(m_messages.front());
    m_messages.pop_front();
    return first;
}

void MessageQueue::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_messages.clear();
}

void MessageQueue::OnUnknownFrame(uint16_t msgId, int frameSize) {
    Engine::Log::Warning("MsgMap deCodeMsg, unknown message skipped, id : {}, size : {}", msgId, frameSize);
}

}  // namespace Modules::Network
