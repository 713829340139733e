/// The two kinds of facade operation. Declaring one costs a line and needs no message's definition; calling it does.
///
///     Request<struct GameMsg_C2S_GetRoleInfo, &PlayerMsgProcesser::getRoleInfoRes> SendMsgGetRoleInfo;
///     Push<&PlayerMsgProcesser::refreshExp> RegPushMsgRefreshExp;
#pragma once

#include <tuple>

#include "net/MsgProcesser.h"

namespace Modules::Network {

namespace Detail {

/// Nothing while the network layer is cleared.
IMsgProcesser* FindProcesser(uint16_t block);
void QueueMessage(MessagePtr message);

template <auto Member>
struct SlotAccess;

template <class Processer, class Msg, Slot<Msg> Processer::* Member>
struct SlotAccess<Member> {
    using Callback = Reply<Msg>;

    static void Store(Callback callback) {
        static_assert(BlockOf(Msg::kId) == Processer::kBlock, "The message's id lies outside its processor's block.");
        static_cast<void>(kRouted);
        auto* processer = static_cast<Processer*>(FindProcesser(Processer::kBlock));
        if (!processer) return;
        const auto deliver = [callback](const GameMsgBase& msg) { callback(static_cast<const Msg&>(msg)); };
        (processer->*Member).callback = Engine::Binding<decltype(deliver)>{callback.Owner(), deliver};
    }

private:
    static const Reply<GameMsgBase>& CallbackOf(const MsgProcesser& processer) {
        return (static_cast<const Processer&>(processer).*Member).callback;
    }

    /// Code that fills a slot thereby has its message decoded, so there is no list of factories to keep in step.
    static inline const bool kRouted = MsgProcesser::AddRoute(Msg::kId, {&Msg::CreateMsg, &CallbackOf});
};

}  // namespace Detail

/// Stores the handler of a push, replacing the last. `nullptr` removes it.
template <auto Member>
struct Push {
    template <class Handler>
    void operator()(Handler handler) const {
        Detail::SlotAccess<Member>::Store(std::move(handler));
    }
};

/// Takes a finished message, or the message's fields in wire order; then one callback for each reply slot.
template <class Msg, auto... Replies>
struct Request {
    template <class... Args>
    void operator()(Args&&... args) const {
        static_assert(sizeof...(Args) >= sizeof...(Replies), "A reply callback is missing; pass nullptr for none.");
        Send(std::forward_as_tuple(std::forward<Args>(args)...),
             std::make_index_sequence<sizeof...(Args) - sizeof...(Replies)>(),
             std::make_index_sequence<sizeof...(Replies)>());
    }

private:
    template <class Arguments, size_t... Field, size_t... Callback>
    static void Send(Arguments arguments, std::index_sequence<Field...>, std::index_sequence<Callback...>) {
        (Detail::SlotAccess<Replies>::Store(std::get<sizeof...(Field) + Callback>(std::move(arguments))), ...);
        Detail::QueueMessage(std::make_unique<Msg>(Msg::Of(std::get<Field>(std::move(arguments))...)));
    }
};

}  // namespace Modules::Network
