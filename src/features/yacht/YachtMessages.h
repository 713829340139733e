/// The yacht's messages in the club block: building, the travel and its fuel.
#pragma once

#include "features/yacht/YachtRecords.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- Building

struct GameMsg_C2S_Yacht_Build : Message<GameMsg_C2S_Yacht_Build, GameMsgType::MSG_C2S_Yacht_Build> {
    /// The item id of the material.
    uint32_t m_nItemType = 0;
    uint8_t m_nItemCount = 0;
    FIELDS(m_nItemType, m_nItemCount)
};

struct GameMsg_S2C_Yacht_BuildRes : Message<GameMsg_S2C_Yacht_BuildRes, GameMsgType::MSG_S2C_Yacht_BuildRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// The yacht's level and total experience, to every member.
struct GameMsg_S2C_Yacht_NotifyUpdateLevel
    : Message<GameMsg_S2C_Yacht_NotifyUpdateLevel, GameMsgType::MSG_S2C_Yacht_NotifyUpdateLevel> {
    uint16_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    FIELDS(m_nLevel, m_nExp)
};

// ---- The travel

struct GameMsg_C2S_Yacht_GetTravelInfo
    : Message<GameMsg_C2S_Yacht_GetTravelInfo, GameMsgType::MSG_C2S_Yacht_GetTravelInfo> {};

/// Has no result code.
struct GameMsg_S2C_Yacht_GetTravelInfoRes
    : Message<GameMsg_S2C_Yacht_GetTravelInfoRes, GameMsgType::MSG_S2C_Yacht_GetTravelInfoRes> {
    /// Fuel units.
    uint8_t m_nCount = 0;
    /// The last refuel taken today; the next on offer is the one after it.
    uint8_t m_nSupplyID = 0;
    /// The current place has been travelled once, so it may be travelled quickly.
    bool m_bTravelled = false;
    Common::YachtTravelInfo m_aTravelInfo;
    FIELDS(m_nCount, m_nSupplyID, m_bTravelled, m_aTravelInfo)
};

struct GameMsg_C2S_Yacht_Travel : Message<GameMsg_C2S_Yacht_Travel, GameMsgType::MSG_C2S_Yacht_Travel> {
    bool m_bQuick = false;
    uint16_t m_nStageID = 0;
    FIELDS(m_bQuick, m_nStageID)
};

/// A dancing travel's round follows as the room's preparing push.
struct GameMsg_S2C_Yacht_TravelRes : Message<GameMsg_S2C_Yacht_TravelRes, GameMsgType::MSG_S2C_Yacht_TravelRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Yacht_SendStageReward
    : Message<GameMsg_S2C_Yacht_SendStageReward, GameMsgType::MSG_S2C_Yacht_SendStageReward> {
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_listReward)
};

/// The travel has moved on: a new score, stage or place.
struct GameMsg_S2C_Yacht_SyncTravelInfo
    : Message<GameMsg_S2C_Yacht_SyncTravelInfo, GameMsgType::MSG_S2C_Yacht_SyncTravelInfo> {
    Common::YachtTravelInfo m_aTravelInfo;
    FIELDS(m_aTravelInfo)
};

// ---- Fuel

struct GameMsg_C2S_Yacht_Supply : Message<GameMsg_C2S_Yacht_Supply, GameMsgType::MSG_C2S_Yacht_Supply> {
    uint8_t m_nSupplyID = 0;
    FIELDS(m_nSupplyID)
};

struct GameMsg_S2C_Yacht_SupplyRes : Message<GameMsg_S2C_Yacht_SupplyRes, GameMsgType::MSG_S2C_Yacht_SupplyRes> {
    uint32_t m_nMsgCode = 0;
    /// The refuel that was taken.
    uint8_t m_nSupplyID = 0;
    FIELDS(m_nMsgCode, m_nSupplyID)
};

}  // namespace Modules::Network
