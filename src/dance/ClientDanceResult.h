/// What the result windows show of a finished round.
#pragma once

#include "core/Game.h"
#include "dance/DanceRecords.h"
#include "types/ItemInfo.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

struct ClientDanceResultPlayer {
    PlayerBaseInfo PlayerInfo;
    DancingResult Result;
    FIELDS(PlayerInfo, Result)
};

struct ClientDanceResult {
    /// In the server's order, the best first.
    std::vector<ClientDanceResultPlayer> playerList;
    std::vector<ItemInfo> rewardList;
    uint32_t dailyExp = 0;
    uint32_t dailyGold = 0;
    FIELDS(playerList, rewardList, dailyExp, dailyGold)
};

}  // namespace Common
