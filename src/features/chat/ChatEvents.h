/// What the chat client system tells the windows.
#pragma once

#include <utility>

#include "core/event/GameEventArgs.h"
#include "features/chat/ChatRecords.h"
#include "types/ChatPropsType.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Event {

/// A line was added, or, with no line, a conversation's history arrived.
struct ChatRefreshEventArgs : EventOf<ChatRefreshEventArgs> {
    Client::ChatInfoPtr Info;
    FIELDS(Info)
};

/// A gift was given in the room, for the room chat's gift line; the room that hands the gifts tells it.
struct ChatGiftLineEventArgs : EventOf<ChatGiftLineEventArgs> {
    PlayerBaseInfo Sender;
    PlayerBaseInfo Receiver;
    /// A row of `Config_t_party_rewardgift`.
    uint32_t GiftID = 0;
    uint16_t Count = 0;
    FIELDS(Sender, Receiver, GiftID, Count)
};

/// The next big-horn line for the horn displays, one every 3 seconds.
struct ChatHornPushEventArgs : EventOf<ChatHornPushEventArgs> {
    Client::ChatInfoPtr Info;
    FIELDS(Info)
};

/// An administrator's announcement is waiting in `ClientChat::GetOneAdminInfo`.
struct ShowMarqueeEventArgs : EventOf<ShowMarqueeEventArgs> {};

/// Asks the chat lists to scroll back to their newest line.
struct ChatChannelReposionEventArgs : EventOf<ChatChannelReposionEventArgs> {};

struct UseChatPropEventArgs : EventOf<UseChatPropEventArgs> {
    EChatPropsType PropsType = EChatPropsType::EChatPropsType_None;
    uint8_t PropsId = 0;
    FIELDS(PropsType, PropsId)
};

struct OnBuyChatPropResEventArgs : EventOf<OnBuyChatPropResEventArgs> {
    EChatPropsType PropsType = EChatPropsType::EChatPropsType_None;
    uint8_t PropsId = 0;
    FIELDS(PropsType, PropsId)
};

/// A prop became the player's: the kind and the id.
struct ChatPropUnlockEventArgs : EventOf<ChatPropUnlockEventArgs> {
    std::pair<uint32_t, uint32_t> Data;
    FIELDS(Data)
};

}  // namespace Modules::Event
