/// The activity block's own requests and pushes beside the list of open activities: the list asked for again, the
/// roles an activity excludes, and the activities' extra rewards of a dance.
#pragma once

#include <cstdint>
#include <vector>

#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

/// Asks for the list of open activities again. Sent by the client, whatever its name says; the list answers it.
struct GameMsg_S2C_ActivityTest_GetAllActivity
    : Message<GameMsg_S2C_ActivityTest_GetAllActivity, GameMsgType::MSG_S2C_ActivityTest_GetAllActivity> {};

struct GameMsg_C2S_Activity_GetExclusionList
    : Message<GameMsg_C2S_Activity_GetExclusionList, GameMsgType::MSG_C2S_Activity_GetExclusionList> {
    uint8_t m_nActivityType = 0;
    FIELDS(m_nActivityType)
};

/// The roles that may not be picked for the activity's gift or invitation. It carries no result code.
struct GameMsg_S2C_Activity_GetExclusionListRes
    : Message<GameMsg_S2C_Activity_GetExclusionListRes, GameMsgType::MSG_S2C_Activity_GetExclusionListRes> {
    uint8_t m_nActivityType = 0;
    std::vector<uint32_t> m_setRoleList;
    FIELDS(m_nActivityType, m_setRoleList)
};

/// The activities' extra rewards of the dance that just ended.
struct GameMsg_S2C_Activity_NotifyDanceReward
    : Message<GameMsg_S2C_Activity_NotifyDanceReward, GameMsgType::MSG_S2C_Activity_NotifyDanceReward> {
    /// Not read: the rewards are the dance's whatever their activity.
    uint8_t m_nActivityType = 0;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nActivityType, m_listReward)
};

}  // namespace Modules::Network
