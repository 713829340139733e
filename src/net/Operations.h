/// The two kinds of facade operation. Declaring one costs a line and needs no message's definition; calling it does.
///
///     Request<struct GameMsg_C2S_GetRoleInfo, struct GameMsg_S2C_GetRoleInfoRes> SendMsgGetRoleInfo;
///     Request<struct GameMsg_C2S_QuitRoom, struct GameMsg_S2C_QuitRoomFail, AnsweredBy<struct
///     GameMsg_S2C_QuitRoomSuc>>
///         SendQuitRoom;
///     Push<struct GameMsg_S2C_RefreshExp> RegPushMsgRefreshExp;
///
/// A request names its message, then each reply that it takes a handler for, then the pushes that also answer it.
#pragma once

#include <array>
#include <tuple>

#include "net/Awaited.h"

namespace Modules::Network {

/// A push that answers a request, though its handler is registered on its own.
template <class Msg>
struct AnsweredBy {};

/// Raises the wait mask until the request is answered: `Net().SendMsgChangeLabel(Masked, labels, handler)`.
inline constexpr struct MaskedTag {
} Masked;

/// A handler that takes only the answer to its own request, along with what the request was sent with; a reply that
/// nobody asked for never reaches it.
///
///     Net().SendMsgChangeHeadFrame(Masked, id, WithContext(Bind(this, &ClientPlayer::OnChangeHeadFrameRes), id));
template <class Function>
struct OwnHandler {
    Engine::Binding<Function> binding;
};

/// A handler of the request's own for a push that answers it, called before the push's handler: for what only the
/// player who asked does.
///
///     Net().SendChangeDanceInfo(Masked, info, failed,
///                               WhenAnswered<GameMsg_S2C_ChangeDanceInfoSuc>(Bind(this, &ClientDance::OnAccepted)));
template <class Msg, class Function>
struct AnswerHandler {
    Engine::Binding<Function> binding;
};

template <class Msg, class Function>
AnswerHandler<Msg, Function> WhenAnswered(Engine::Binding<Function> binding) {
    return {std::move(binding)};
}

template <class Function, class... Context>
auto WithContext(Engine::Binding<Function> binding, Context... context) {
    auto handler = [function = std::move(binding.function), ... context = std::move(context)](const auto& reply) {
        function(reply, context...);
    };
    return OwnHandler<decltype(handler)>{{binding.owner, std::move(handler)}};
}

namespace Detail {

void QueueMessage(MessagePtr message);
/// Does nothing while the network layer is cleared.
void StoreHandler(uint16_t msgId, Reply<GameMsgBase> handler);
void Await(std::span<const uint16_t> answers, Awaited::Token token, std::vector<Awaited::Handler> handlers);

/// Code that handles or waits for a message thereby has it decoded, so there is no list of ids to keep in step; a frame
/// that no code takes stays unknown.
template <class Msg>
struct Routed {
    static inline const bool kRouted = MsgProcesser::AddRoute(Msg::kId);
};

template <class Msg, class Function>
Reply<GameMsgBase> Generic(Engine::Binding<Function> binding) {
    static_cast<void>(Routed<Msg>::kRouted);
    auto deliver = [function = std::move(binding.function)](const GameMsgBase& msg) {
        function(static_cast<const Msg&>(msg));
    };
    return Engine::Binding<decltype(deliver)>{binding.owner, std::move(deliver)};
}

template <class Msg>
void Store(Reply<Msg> handler) {
    static_cast<void>(Routed<Msg>::kRouted);
    if (!handler) return StoreHandler(Msg::kId, nullptr);
    const auto deliver = [handler](const GameMsgBase& msg) { handler(static_cast<const Msg&>(msg)); };
    StoreHandler(Msg::kId, Engine::Binding<decltype(deliver)>{handler.Owner(), deliver});
}

template <class T>
inline constexpr bool kIsAnswerHandler = false;

template <class Msg, class Function>
inline constexpr bool kIsAnswerHandler<AnswerHandler<Msg, Function>> = true;

/// How many of the last arguments are handlers of answering pushes.
template <class... Args>
consteval size_t TrailingAnswerHandlers() {
    constexpr bool isHandler[] = {false, kIsAnswerHandler<std::remove_cvref_t<Args>>...};
    size_t count = 0;
    while (count < sizeof...(Args) && isHandler[sizeof...(Args) - count]) ++count;
    return count;
}

template <class Msg, class Function>
void TakeAnswer(AnswerHandler<Msg, Function> handler, std::vector<Awaited::Handler>& own) {
    own.push_back({Msg::kId, Generic<Msg>(std::move(handler.binding)), true});
}

template <class Msg>
struct ReplyOf {
    using Type = Msg;
    static constexpr bool kHandled = true;
};

template <class Msg>
struct ReplyOf<AnsweredBy<Msg>> {
    using Type = Msg;
    static constexpr bool kHandled = false;
};

/// Handed a reply's handler: an own one joins the request's, any other goes into the reply's slot.
template <class Msg, class Handler>
void Take(Handler&& handler, std::vector<Awaited::Handler>& own) {
    if constexpr (requires { handler.binding; }) {
        own.push_back({Msg::kId, Generic<Msg>(std::move(handler.binding))});
    } else {
        Store<Msg>(Reply<Msg>(std::forward<Handler>(handler)));
    }
}

}  // namespace Detail

/// Stores the handler of a push, replacing the last. `nullptr` removes it.
template <class Msg>
struct Push {
    template <class Handler>
    void operator()(Handler handler) const {
        Detail::Store<Msg>(Reply<Msg>(std::move(handler)));
    }
};

/// Takes a finished message, or the message's fields in wire order; then one handler for each reply that it names, and
/// any `WhenAnswered` handlers.
/// `Masked` first raises the wait mask until one of its replies or answering pushes arrives, the connection ends, or
/// the request has waited twenty seconds; it is lowered once.
template <class Msg, class... Replies>
struct Request {
    template <class... Args>
    void operator()(Args&&... args) const {
        Send(false, std::forward<Args>(args)...);
    }

    template <class... Args>
    void operator()(MaskedTag, Args&&... args) const {
        Send(true, std::forward<Args>(args)...);
    }

private:
    static constexpr size_t kHandled = (size_t{Detail::ReplyOf<Replies>::kHandled} + ... + 0);

    template <size_t Index>
    using Handled = typename Detail::ReplyOf<std::tuple_element_t<Index, std::tuple<Replies...>>>::Type;

    template <class... Args>
    static void Send(bool masked, Args&&... args) {
        constexpr size_t kAnswerHandlers = Detail::TrailingAnswerHandlers<Args...>();
        static_assert(sizeof...(Args) >= kHandled + kAnswerHandlers,
                      "A reply handler is missing; pass nullptr for none.");
        Send(masked, std::forward_as_tuple(std::forward<Args>(args)...),
             std::make_index_sequence<sizeof...(Args) - kHandled - kAnswerHandlers>(),
             std::make_index_sequence<kHandled>(), std::make_index_sequence<kAnswerHandlers>());
    }

    template <class Arguments, size_t... Field, size_t... Handler, size_t... Answer>
    static void Send(bool masked, Arguments arguments, std::index_sequence<Field...>, std::index_sequence<Handler...>,
                     std::index_sequence<Answer...>) {
        static constexpr std::array<uint16_t, sizeof...(Replies)> kAnswers{Detail::ReplyOf<Replies>::Type::kId...};
        (static_cast<void>(Detail::Routed<typename Detail::ReplyOf<Replies>::Type>::kRouted), ...);
        std::vector<Awaited::Handler> own;
        (Detail::Take<Handled<Handler>>(std::get<sizeof...(Field) + Handler>(std::move(arguments)), own), ...);
        (Detail::TakeAnswer(std::get<sizeof...(Field) + kHandled + Answer>(std::move(arguments)), own), ...);
        if (masked || !own.empty()) Detail::Await(kAnswers, Awaited::Token(masked), std::move(own));
        Detail::QueueMessage(std::make_unique<Msg>(Msg::Of(std::get<Field>(std::move(arguments))...)));
    }
};

}  // namespace Modules::Network
