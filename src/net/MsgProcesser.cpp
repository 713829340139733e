#include "net/MsgProcesser.h"

#include <map>

#include "engine/base/Error.h"
#include "net/MsgMap.h"

namespace Modules::Network {
namespace {

std::map<uint16_t, MsgProcesser::Route>& Routes() {
    static std::map<uint16_t, MsgProcesser::Route> routes;
    return routes;
}

}  // namespace

bool MsgProcesser::AddRoute(uint16_t msgId, Route route) {
    if (!Routes().emplace(msgId, route).second) Engine::Fail("Two message classes have the id {}.", msgId);
    return true;
}

void MsgProcesser::RegMsgConstruct(MsgMap& msgMap) const {
    for (const auto& [msgId, route] : Routes()) {
        if (ContainsMsgProcesser(msgId)) msgMap.AddMsgConstructer(msgId, route.construct);
    }
}

void MsgProcesser::DispatchMsg(const GameMsgBase& msg) {
    const auto route = Routes().find(msg.MsgId());
    if (route != Routes().end()) route->second.callbackOf (*this)(msg);
}

}  // namespace Modules::Network
