#include "net/NetworkManager.h"

#include "engine/base/Log.h"
#include "net/NetworkMessage.h"

namespace Modules::Network {
namespace {

template <class... Processers>
std::vector<std::unique_ptr<IMsgProcesser>> Create() {
    std::vector<std::unique_ptr<IMsgProcesser>> processers;
    (processers.push_back(std::make_unique<Processers>()), ...);
    return processers;
}

}  // namespace

void NetworkManager::Init() {
    Clear();
    msgMap = std::make_unique<MsgMap>();
    msgProcessers = Create<LoginMsgProcesser, ConnectMsgProcesser, PlayerMsgProcesser, VipMsgProcesser,
                           ItemMsgProcesser, ChatMsgProcesser, MallMsgProcesser, FriendMsgProcesser, MailMsgProcesser,
                           RoomMsgProcesser, RoomBroadcastProcesser, LuckyClubMsgProcesser, TrainCampMsgProcesser,
                           AttainmentMsgProcesser, ActivityMsgProcesser, TaskMsgProcesser, DanceClubMsgProcesser,
                           RankMsgProcesser, PartyRoomMsgProcesser, FamilyMsgProcesser, PetMsgProcesser>();
    for (const auto& processer : msgProcessers) processer->RegMsgConstruct(*msgMap);
    net = std::make_unique<TCPConnect>(*msgMap, msgQueue);
}

void NetworkManager::Clear() {
    CloseSocket();
    net.reset();
    msgProcessers.clear();
    msgMap.reset();
}

void NetworkManager::Update() {
    ProcessMsg();
    if (net) net->TrySendMsg();
}

void NetworkManager::CloseSocket() {
    // In this order, so that the socket cannot slip in one more message.
    if (net) net->CloseSocket();
    msgQueue.Clear();
}

IMsgProcesser* NetworkManager::FindProcesser(uint16_t msgId) const {
    for (const auto& processer : msgProcessers) {
        if (processer->ContainsMsgProcesser(msgId)) return processer.get();
    }
    return nullptr;
}

void NetworkManager::ProcessMsg() {
    // One at a time: a handler that closes the socket empties the queue, and that ends the pass.
    while (const auto message = msgQueue.Pop()) {
        if (*message) {
            Dispatch(**message);
        } else {
            Engine::Log::Error("ProcessMsg Error MSG = null");
        }
    }
}

void NetworkManager::Dispatch(const GameMsgBase& message) {
    try {
        if (IMsgProcesser* processer = FindProcesser(message.MsgId())) processer->DispatchMsg(message);
    } catch (const std::exception& error) {
        Engine::Log::Error("NetworkManager ProcessMsg, handler of message {} failed : {}", message.MsgId(),
                           error.what());
    }
}

IMsgProcesser* Detail::FindProcesser(uint16_t block) {
    return NetworkManager::Instance().FindProcesser(block);
}

void Detail::QueueMessage(MessagePtr message) {
    if (TCPConnect* connection = NetworkManager::Instance().Connection()) connection->SendMessage(std::move(message));
}

}  // namespace Modules::Network
