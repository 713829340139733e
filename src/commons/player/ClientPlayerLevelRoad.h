/// The level road: rewards by role level, on a free and a paid track.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Network {
struct GameMsg_S2C_GetLVRewardRes;
struct GameMsg_S2C_SyncLevelRoadInfo;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientPlayer;

/// What reads the role's level throws before the first login.
class ClientPlayerLevelRoad final : public Object {
    REFLECTED(ClientPlayerLevelRoad, Object)

    explicit ClientPlayerLevelRoad(ClientPlayer& player);

    /// Server seconds at which a finished level road hides.
    uint32_t LevelRoadHideTime() const;
    /// The levels to go until the next reward; 0 when there is none.
    int GetNextLevelRoad() const;
    /// Whether the level road is shown. Also switches the count-down to its hiding on or off.
    bool IsOpenLevelReward();
    void SetLevelRoadRedPoint();
    void SendGetLVReward();

    /// The levels up to which the rewards of the free and the paid track have been taken.
    uint16_t GotLVBasicReward = 0;
    uint16_t GotLVAdvanceReward = 0;
    /// The paid track has been bought.
    bool IsLvRecharege = false;
    /// Server seconds of the last reward.
    uint32_t LevelRoadGotTime = 0;
    bool IsShowLevelRoadTime = false;
    bool IsOpenLevelRoad = false;
    FIELDS(GotLVBasicReward, GotLVAdvanceReward, IsLvRecharege, LevelRoadGotTime, IsShowLevelRoadTime, IsOpenLevelRoad)

    /// A recharge is complete; the VIP feature, which books recharges, says so before it tells everyone else.
    void RechargeOrderBack(uint32_t chargeID);

private:
    friend class ClientPlayer;

    void GetLvRewardRes(const Network::GameMsg_S2C_GetLVRewardRes& msg);
    void OnSyncLevelRoadInfo(const Network::GameMsg_S2C_SyncLevelRoadInfo& msg);

    ClientPlayer& m_player;
};

}  // namespace Modules::Client
