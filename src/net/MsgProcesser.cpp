/*
 * Collects the ids of routed messages, gives the map a constructor for those in a processor's own
 * block, and delivers each decoded message. Delivery offers it to the waiting requests first, and
 * only an unanswered one goes on to the handler stored under its id.
 */
#include "net/MsgProcesser.h"

#include <set>

#include "engine/base/Error.h"
#include "net/Awaited.h"
#include "net/MessageTypes.h"
#include "net/MsgMap.h"

namespace Modules::Network {
namespace {

// Built on first use, because `AddRoute` runs from static initializers in other translation units,
// whose order is unspecified.
std::set<uint16_t>& Routes() {
    static std::set<uint16_t> routes;
    return routes;
}

}  // namespace

bool MsgProcesser::AddRoute(uint16_t msgId) {
    Routes().insert(msgId);
    return true;
}

void MsgProcesser::RegMsgConstruct(MsgMap& msgMap) const {
    for (const uint16_t msgId : Routes()) {
        if (!ContainsMsgProcesser(msgId)) continue;
        const MessageType* type = MessageTypes::Find(msgId);
        if (!type) Engine::Fail("Message {} is handled, but no message class of that id is declared.", msgId);
        msgMap.AddMsgConstructer(msgId, type->construct);
    }
}

void MsgProcesser::DispatchMsg(const GameMsgBase& msg) {
    if (Detail::Answer(msg)) return;
    const auto slot = m_slots.find(msg.MsgId());
    if (slot == m_slots.end()) return;
    // The handler may replace or remove itself.
    const Reply<GameMsgBase> handler = slot->second;
    handler(msg);
}

void MsgProcesser::Store(uint16_t msgId, Reply<GameMsgBase> handler) {
    if (handler) {
        m_slots.insert_or_assign(msgId, std::move(handler));
    } else {
        m_slots.erase(msgId);
    }
}

}  // namespace Modules::Network
