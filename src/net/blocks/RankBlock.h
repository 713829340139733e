/// The rank block: ranking lists.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Fetches ranking lists on request only: the class has no Push members, so fresh data means
// sending again.
struct RankMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_RANKING> {};

class RankOperations {
public:
    Request<struct GameMsg_C2S_Ranking_GetHall, struct GameMsg_S2C_Ranking_GetHallRes> SendMsgGetHallRank;
    Request<struct GameMsg_C2S_Ranking_GetData, struct GameMsg_S2C_Ranking_GetDataRes> SendMsgGetRankData;
};

}  // namespace Modules::Network
