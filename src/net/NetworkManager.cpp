/*
 * Runs the frame thread's side of the network layer. Each update expires old waits, pops received
 * messages and passes each to the processor of its block, then lets the connection send. The
 * `Detail` functions are how requests and pushes reach the singleton: they store handlers, add
 * waits and queue outgoing messages.
 */
#include "net/NetworkManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "net/GameMsgType.h"
#include "net/NetworkMessage.h"

namespace Modules::Network {
namespace {

template <class... Processers>
std::vector<std::unique_ptr<IMsgProcesser>> Create() {
    // Filled by `push_back`, since an initializer list would have to copy the `unique_ptr`s.
    std::vector<std::unique_ptr<IMsgProcesser>> processers;
    (processers.push_back(std::make_unique<Processers>()), ...);
    return processers;
}

}  // namespace

NetworkManager::NetworkManager() : awaited(&Engine::Time::Now) {}

void NetworkManager::Init() {
    Clear();
    msgMap = std::make_unique<MsgMap>();
    msgProcessers = Create<LoginMsgProcesser, ConnectMsgProcesser, PlayerMsgProcesser, VipMsgProcesser,
                           ItemMsgProcesser, ChatMsgProcesser, MallMsgProcesser, FriendMsgProcesser, MailMsgProcesser,
                           RoomMsgProcesser, RoomBroadcastProcesser, LuckyClubMsgProcesser, TrainCampMsgProcesser,
                           AttainmentMsgProcesser, ActivityMsgProcesser, TaskMsgProcesser, DanceClubMsgProcesser,
                           RankMsgProcesser, PartyRoomMsgProcesser, FamilyMsgProcesser, PetMsgProcesser>();
    // The map is complete before the connection exists, because the socket thread decodes with it
    // and takes no lock here.
    for (const auto& processer : msgProcessers) processer->RegMsgConstruct(*msgMap);
    net = std::make_unique<TCPConnect>(*msgMap, msgQueue);
}

void NetworkManager::Clear() {
    CloseSocket();
    // The connection goes before the map, to which it holds a reference.
    net.reset();
    msgProcessers.clear();
    msgMap.reset();
}

void NetworkManager::Update() {
    awaited.Expire();
    ProcessMsg();
    // Sending comes last, so what a handler queues leaves in the same pass. The check is made
    // after dispatch because a handler may have cleared the layer.
    if (net) net->TrySendMsg();
}

void NetworkManager::CloseSocket() {
    // In this order, so that the socket cannot slip in one more message.
    if (net) net->CloseSocket();
    msgQueue.Clear();
    awaited.EndAll();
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
        // A null entry is logged and skipped; the messages behind it are still dispatched.
        if (*message) {
            Dispatch(**message);
        } else {
            Engine::Log::Error("ProcessMsg Error MSG = null");
        }
    }
}

void NetworkManager::Dispatch(const GameMsgBase& message) {
    try {
        // A message whose block has no processor is dropped here, before any waiting request is
        // asked.
        if (IMsgProcesser* processer = FindProcesser(message.MsgId())) processer->DispatchMsg(message);
    } catch (const std::exception& error) {
        Engine::Log::Error("NetworkManager ProcessMsg, handler of message {} failed : {}", message.MsgId(),
                           error.what());
    }
}

void Detail::StoreHandler(uint16_t msgId, Reply<GameMsgBase> handler) {
    if (IMsgProcesser* processer = NetworkManager::Instance().FindProcesser(msgId)) {
        // The cast is unchecked, so each class listed in `Init` must derive from `MsgProcesser`,
        // not just from the interface.
        static_cast<MsgProcesser&>(*processer).Store(msgId, std::move(handler));
    }
}

bool Detail::Answer(const GameMsgBase& msg) {
    Awaited& awaited = NetworkManager::Instance().Requests();
    // All waits end before the disconnect handler runs, since `DispatchMsg` calls this ahead of
    // its slot lookup.
    if (msg.Type() == GameMsgType::MSG_SYSTEM_Disconnect) awaited.EndAll();
    return awaited.Answer(msg);
}

void Detail::Await(std::span<const uint16_t> answers, Awaited::Token token, std::vector<Awaited::Handler> handlers) {
    NetworkManager::Instance().Requests().Add(answers, std::move(token), std::move(handlers));
}

void Detail::QueueMessage(MessagePtr message) {
    // Without a connection the message is simply destroyed.
    if (TCPConnect* connection = NetworkManager::Instance().Connection()) connection->SendMessage(std::move(message));
}

}  // namespace Modules::Network
