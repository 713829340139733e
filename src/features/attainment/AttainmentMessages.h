/// The achievement messages: the whole state after login, the counts that change, and the two claims.
#pragma once

#include "engine/base/OrderedMap.h"
#include "net/Message.h"

namespace Modules::Network {

/// What the server knows of one achievement.
struct AttainmentInfo {
    bool m_bGotReward = false;
    /// Server seconds of completion; 0 while it is not reached.
    uint32_t m_nCompleteTime = 0;
    FIELDS(m_bGotReward, m_nCompleteTime)
};

/// Every category's claimed-up-to and total points, every achievement's state and every count, after login.
struct GameMsg_S2C_Attainment_SyncInfo
    : Message<GameMsg_S2C_Attainment_SyncInfo, GameMsgType::MSG_S2C_Attainment_SyncInfo> {
    /// By category: the point rewards up to this many points have been taken.
    Engine::OrderedMap<uint8_t, uint32_t> m_mapGotPoint;
    Engine::OrderedMap<uint8_t, uint32_t> m_mapTotalPoint;
    Engine::OrderedMap<uint16_t, AttainmentInfo> m_mapAttainment;
    /// By counted event.
    Engine::OrderedMap<uint8_t, uint32_t> m_mapStatistics;
    FIELDS(m_mapGotPoint, m_mapTotalPoint, m_mapAttainment, m_mapStatistics)
};

/// The counts that changed; the client completes what they reach.
struct GameMsg_S2C_Attainment_UpdateStatistics
    : Message<GameMsg_S2C_Attainment_UpdateStatistics, GameMsgType::MSG_S2C_Attainment_UpdateStatistics> {
    Engine::OrderedMap<uint8_t, uint32_t> m_mapStatistics;
    FIELDS(m_mapStatistics)
};

struct GameMsg_C2S_Attainment_GetReward
    : Message<GameMsg_C2S_Attainment_GetReward, GameMsgType::MSG_C2S_Attainment_GetReward> {
    uint16_t m_nAttainmentID = 0;
    FIELDS(m_nAttainmentID)
};

struct GameMsg_S2C_Attainment_GetRewardRes
    : Message<GameMsg_S2C_Attainment_GetRewardRes, GameMsgType::MSG_S2C_Attainment_GetRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Takes the point rewards of the category up to these points.
struct GameMsg_C2S_Attainment_GetPointReward
    : Message<GameMsg_C2S_Attainment_GetPointReward, GameMsgType::MSG_C2S_Attainment_GetPointReward> {
    uint8_t m_nType = 0;
    uint32_t m_nPointReward = 0;
    FIELDS(m_nType, m_nPointReward)
};

struct GameMsg_S2C_Attainment_GetPointRewardRes
    : Message<GameMsg_S2C_Attainment_GetPointRewardRes, GameMsgType::MSG_S2C_Attainment_GetPointRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
