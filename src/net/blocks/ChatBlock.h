/// The chat block: chat lines, announcements and chat props.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Ties the chat type number to its processer, lists the chat messages, and lets one call pass null
// to every chat push.
struct ChatMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_CHAT> {};

class ChatOperations {
public:
    Request<struct GameMsg_C2S_Chat> SendMsgChat;
    // The reply is wrapped in AnsweredBy and also has a Push of its own below, as has the reply of
    // the next request.
    Request<struct GameMsg_C2S_Chat_UseProps, AnsweredBy<struct GameMsg_S2C_Chat_UsePropsRes>> SendMsgChangeChatProps;
    Request<struct GameMsg_C2S_Chat_BuyProps, AnsweredBy<struct GameMsg_S2C_Chat_BuyPropsRes>> SendMsgBuyChatProps;

    Push<struct GameMsg_S2C_ChatRes> ObservedChatMsgResponse;
    Push<struct GameMsg_S2C_Chat_Private2Self> ObservedChatPrivateSelf;
    Push<struct GameMsg_S2C_Chat_Announce> ObservedAnnounce;
    Push<struct GameMsg_S2C_Chat_SyncPropsInfo> ObservedSyncChatPropsInfo;
    Push<struct GameMsg_S2C_Chat_BuyPropsRes> ObservedBuyPropResponse;
    Push<struct GameMsg_S2C_Chat_UsePropsRes> ObservedUsePropResponse;
    Push<struct GameMsg_S2C_Chat_NotifyUnlockProps> ObservedUnlockPropResponse;

    // Being a template, the body is compiled only when it is used, so the message types may still
    // be incomplete here. A new Push needs a line of its own in it.
    template <class Nothing = std::nullptr_t>
    void UnobservedChatMessage() const {
        ObservedUsePropResponse(Nothing());
        ObservedBuyPropResponse(Nothing());
        ObservedSyncChatPropsInfo(Nothing());
        ObservedAnnounce(Nothing());
        ObservedChatPrivateSelf(Nothing());
        ObservedChatMsgResponse(Nothing());
        ObservedUnlockPropResponse(Nothing());
    }
};

}  // namespace Modules::Network
