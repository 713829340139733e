/// Fishing's messages in the club block: starting and stopping at a point of the club's base, claiming a fish caught by
/// hand, and the catches of automatic fishing.
#pragma once

#include <vector>

#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

struct GameMsg_C2S_Fishing_Start : Message<GameMsg_C2S_Fishing_Start, GameMsgType::MSG_C2S_Fishing_Start> {
    bool m_bAutoFish = false;
    uint16_t m_nPoint = 0;
    FIELDS(m_bAutoFish, m_nPoint)
};

struct GameMsg_S2C_Fishing_StartRes : Message<GameMsg_S2C_Fishing_StartRes, GameMsgType::MSG_S2C_Fishing_StartRes> {
    uint32_t m_nMsgCode = 0;
    bool m_bAutoFish = false;
    /// The fish that bites, a row of the fish table; automatic fishing has none.
    uint8_t m_nFishType = 0;
    uint16_t m_nPoint = 0;
    FIELDS(m_nMsgCode, m_bAutoFish, m_nFishType, m_nPoint)
};

struct GameMsg_C2S_Fishing_Cancel : Message<GameMsg_C2S_Fishing_Cancel, GameMsgType::MSG_C2S_Fishing_Cancel> {};

struct GameMsg_S2C_Fishing_CancelRes
    : Message<GameMsg_S2C_Fishing_CancelRes, GameMsgType::MSG_S2C_Fishing_CancelRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_Fishing_GetManualReward
    : Message<GameMsg_C2S_Fishing_GetManualReward, GameMsgType::MSG_C2S_Fishing_GetManualReward> {};

struct GameMsg_S2C_Fishing_GetManualRewardRes
    : Message<GameMsg_S2C_Fishing_GetManualRewardRes, GameMsgType::MSG_S2C_Fishing_GetManualRewardRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_listReward)
};

/// What automatic fishing has just caught.
struct GameMsg_S2C_Fishing_SyncAtuoReward
    : Message<GameMsg_S2C_Fishing_SyncAtuoReward, GameMsgType::MSG_S2C_Fishing_SyncAtuoReward> {
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_listReward)
};

}  // namespace Modules::Network
