#include "net/MsgProcesser.h"

#include <map>

#include "engine/base/Error.h"
#include "net/Awaited.h"
#include "net/MsgMap.h"

namespace Modules::Network {
namespace {

std::map<uint16_t, MsgConstruct>& Routes() {
    static std::map<uint16_t, MsgConstruct> routes;
    return routes;
}

}  // namespace

bool MsgProcesser::AddRoute(uint16_t msgId, MsgConstruct construct) {
    if (!Routes().emplace(msgId, construct).second) Engine::Fail("Two message classes have the id {}.", msgId);
    return true;
}

void MsgProcesser::RegMsgConstruct(MsgMap& msgMap) const {
    for (const auto& [msgId, construct] : Routes()) {
        if (ContainsMsgProcesser(msgId)) msgMap.AddMsgConstructer(msgId, construct);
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
