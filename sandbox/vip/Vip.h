/// A role's VIP standing, and the purchases that raise it.
#pragma once

#include "features/vip/KeepRecharge.h"
#include "features/vip/RechargeCumulative.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Vip {
    static constexpr const char* kSection = "vip";
    uint32_t growth = 0;
    bool hidden = false;
    uint8_t nameColor = 0;
    uint32_t weeklyRewardTime = 0;
    std::vector<uint8_t> rewardedLevels;
    FIELDS(growth, hidden, nameColor, weeklyRewardTime, rewardedLevels)

    uint8_t Level() const;
};

void AddVipGrowth(Game& game, Role& role, uint32_t amount);

/// Gives a role a product of the recharge table that has been paid for, and tells its player.
void DeliverPurchase(Game& game, Role& role, uint32_t productId, const std::string& orderId);

/// The activity id of the cumulative recharge that runs now; 0 when none does.
uint32_t RunningCumulativeRecharge(Game& game, Role& role);
/// The role's record of the running cumulative recharge, as the list of open activities carries it.
Modules::Network::ActivityRechargeCumulative CumulativeRechargeOf(Game& game, Role& role);
/// Counts gems bought towards the running cumulative recharge.
void CountBoughtGems(Game& game, Role& role, uint32_t gems);

/// The activity id of the continuous recharge that runs now; 0 when none does.
uint32_t RunningKeepRecharge(Game& game, Role& role);
Modules::Network::ActivityKeepRecharge KeepRechargeOf(Game& game, Role& role);
/// Counts gems bought today towards the running continuous recharge, and tells the player.
void CountDayGems(Game& game, Role& role, uint32_t gems);

}  // namespace Sandbox
