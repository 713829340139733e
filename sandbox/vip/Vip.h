/// A role's VIP standing, and the purchases that raise it.
#pragma once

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

}  // namespace Sandbox
