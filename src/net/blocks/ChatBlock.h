/// The chat block: chat lines, announcements and chat props.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct ChatMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_CHAT> {
    Slot<struct GameMsg_S2C_ChatRes> ChatMsgCallback;
    Slot<struct GameMsg_S2C_Chat_Private2Self> ChatPrivateSelfCallback;
    Slot<struct GameMsg_S2C_Chat_Announce> ChatAnnounceCallback;
    Slot<struct GameMsg_S2C_Chat_SyncPropsInfo> ChatPropInfoCallback;
    Slot<struct GameMsg_S2C_Chat_UsePropsRes> ChatUsePropCallback;
    Slot<struct GameMsg_S2C_Chat_BuyPropsRes> ChatBuyPropCallback;
    Slot<struct GameMsg_S2C_Chat_NotifyUnlockProps> ChatUnlockPropCallback;
};

class ChatOperations {
    using Slots = ChatMsgProcesser;

public:
    Request<struct GameMsg_C2S_Chat> SendMsgChat;
    Request<struct GameMsg_C2S_Chat_UseProps> SendMsgChangeChatProps;
    Request<struct GameMsg_C2S_Chat_BuyProps> SendMsgBuyChatProps;

    Push<&Slots::ChatMsgCallback> ObservedChatMsgResponse;
    Push<&Slots::ChatPrivateSelfCallback> ObservedChatPrivateSelf;
    Push<&Slots::ChatAnnounceCallback> ObservedAnnounce;
    Push<&Slots::ChatPropInfoCallback> ObservedSyncChatPropsInfo;
    Push<&Slots::ChatBuyPropCallback> ObservedBuyPropResponse;
    Push<&Slots::ChatUsePropCallback> ObservedUsePropResponse;
    Push<&Slots::ChatUnlockPropCallback> ObservedUnlockPropResponse;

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
