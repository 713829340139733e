/// The rankings' records and messages: the hall of the leaders, and one page of one ranking.
#pragma once

#include <vector>

#include "core/Game.h"
#include "net/Message.h"
#include "types/ModelShowInfo.h"
#include "types/RankingType.h"

namespace Common {

/// One row of a ranking. In the club ranking it stands for the club.
struct RankingRowInfo {
    ERankingType m_nType{};
    /// 1 is the first.
    uint16_t m_nRank = 0;
    uint32_t m_nValue = 0;
    ModelShowInfo m_aPlayerInfo;
    FIELDS(m_nType, m_nRank, m_nValue, m_aPlayerInfo)
};

}  // namespace Common

namespace Modules::Network {

/// The period travels in one byte.
struct GameMsg_C2S_Ranking_GetHall : Message<GameMsg_C2S_Ranking_GetHall, GameMsgType::MSG_C2S_Ranking_GetHall> {
    uint8_t m_nDetailType = 0;
    FIELDS(m_nDetailType)
};

/// The leader of each ranking.
struct GameMsg_S2C_Ranking_GetHallRes
    : Message<GameMsg_S2C_Ranking_GetHallRes, GameMsgType::MSG_S2C_Ranking_GetHallRes> {
    uint8_t m_nDetailType = 0;
    std::vector<RankingRowInfo> m_listRowInfo;
    FIELDS(m_nDetailType, m_listRowInfo)
};

struct GameMsg_C2S_Ranking_GetData : Message<GameMsg_C2S_Ranking_GetData, GameMsgType::MSG_C2S_Ranking_GetData> {
    uint8_t m_nDetailType = 0;
    ERankingType m_nType{};
    /// Rows asked for.
    uint8_t m_nCount = 0;
    /// From 0.
    uint16_t m_nPage = 0;
    FIELDS(m_nDetailType, m_nType, m_nCount, m_nPage)
};

struct GameMsg_S2C_Ranking_GetDataRes
    : Message<GameMsg_S2C_Ranking_GetDataRes, GameMsgType::MSG_S2C_Ranking_GetDataRes> {
    /// 0 is not ranked.
    uint16_t m_nMyRank = 0;
    uint32_t m_nMyValue = 0;
    /// Rows in the whole ranking.
    uint16_t m_nTotalCount = 0;
    std::vector<RankingRowInfo> m_listRowInfo;
    FIELDS(m_nMyRank, m_nMyValue, m_nTotalCount, m_listRowInfo)
};

}  // namespace Modules::Network
