/// The rank block: ranking lists.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct RankMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_RANKING> {
    Slot<struct GameMsg_S2C_Ranking_GetHallRes> getHallRankRes;
    Slot<struct GameMsg_S2C_Ranking_GetDataRes> getRankDataRes;
};

class RankOperations {
    using Slots = RankMsgProcesser;

public:
    Request<struct GameMsg_C2S_Ranking_GetHall, &Slots::getHallRankRes> SendMsgGetHallRank;
    Request<struct GameMsg_C2S_Ranking_GetData, &Slots::getRankDataRes> SendMsgGetRankData;
};

}  // namespace Modules::Network
